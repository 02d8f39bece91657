/*
 * Checks reading and writing of text lines through a DOS drive that is mapped to a temporary host
 * folder. Reading tests put raw bytes into the folder and read them back through the drive; the
 * writing test goes the other way. The drive must be mapped before a file is opened, which SetUp
 * does for each test.
 */
#include "platform/dos_text_file.h"

#include <gtest/gtest.h>

#include "platform/dos_files.h"
#include "tests/platform/dos_temp_folder.h"

namespace platform {
namespace {

class DosTextFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(files.mapDrive('D', folder.path())); }

  std::vector<std::string> linesOf(const std::string& content) {
    folder.write("t.txt", content);
    // The file was written as t.txt and is opened in upper case, so the drive has to find it
    // regardless of case.
    auto [error, file] = files.openRead("D:\\T.TXT");
    EXPECT_EQ(error, DosError::none);
    TextReader reader(file);
    std::vector<std::string> lines;
    while (!reader.atEnd()) {
      const std::optional<std::string> line = reader.readLine();
      // An empty optional ends the loop as well, because dereferencing it would be undefined.
      if (!line) break;
      lines.push_back(*line);
    }
    EXPECT_EQ(reader.readLine(), std::nullopt);
    return lines;
  }

  // Members are destroyed in reverse order, so the file system goes before the folder it is mapped
  // to is removed.
  TempFolder folder;
  DosFileSystem files;
};

TEST_F(DosTextFileTest, LineEnds) {
  const std::string longLine(10000, 'x');
  struct Case {
    std::string content;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"C:\\DATA\\*.ISO\r\n", {"C:\\DATA\\*.ISO"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"\r\n", {""}},
      {"", {}},
      {"a\rb\r\n", {"a", "b"}},  // a bare CR ends a line too
      {"C:\\DATA\\*.ISO\rC:\\OLD\\*.DPS\r", {"C:\\DATA\\*.ISO", "C:\\OLD\\*.DPS"}},
      {"a\r\rb", {"a", "", "b"}},
      {"last\r", {"last"}},
      {"x\r\n\x1A", {"x"}},  // Ctrl+Z ends the text
      {"x\x1Ajunk\r\n", {"x"}},
      {longLine + "\r\nshort", {longLine, "short"}},
  };
  for (const Case& c : cases) EXPECT_EQ(linesOf(c.content), c.lines) << c.content.substr(0, 20);
}

TEST_F(DosTextFileTest, WrittenLinesEndInCrLf) {
  {
    // The inner block ends the writer and the file before the host file is read back.
    auto [error, file] = files.create("D:\\scan.txt");
    ASSERT_EQ(error, DosError::none);
    TextWriter writer(file);
    writer.writeLine("Name\tDate");
    writer.write("S1.ISO");
    writer.write("\t");
    writer.writeLine();
    EXPECT_EQ(file.error(), DosError::none);
  }
  EXPECT_EQ(folder.read("scan.txt"), "Name\tDate\r\nS1.ISO\t\r\n");
}

}  // namespace
}  // namespace platform
