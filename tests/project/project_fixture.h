// What the tests of projects share: a project made from an archive our own generator makes, in
// a folder of their own, and its translation files changed line by line.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "project/project_creation.h"
#include "project/project_model.h"
#include "temp_dir.h"
#include "tmf/tmf_writer.h"
#include "tools/archive_builder/archive_builder.h"

namespace pemo {

class ProjectTest : public ::testing::Test {
 protected:
  // The archive of spec and a new project of it in "project".
  void MakeProject(const ArchiveSpec& spec = SampleArchiveSpec(),
                   GameLanguage language = GameLanguage::kFrench) {
    archive_ = dir_.File("game.1c");
    test_support::WriteBytes(archive_, BuildArchive(spec).bytes);
    folder_ = dir_.File("project");
    const ProjectCreation created = CreateProject({archive_, folder_, language});
    ASSERT_TRUE(created.ok()) << created.error;
  }
  std::string InProject(const std::string& name) const {
    return (std::filesystem::path(folder_) / name).string();
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  static void Write(const std::string& path, const std::string& bytes) {
    test_support::WriteBytes(path, bytes);
  }
  // Replaces the text of the message or string numbered key in the project's translation file.
  void SetLine(const std::string& tmf, int key, const std::string& text) {
    std::string bytes = Read(InProject(tmf));
    const std::string number = "\r\n" + TmfNumber(key) + " ";
    const std::size_t start = bytes.find(number);
    ASSERT_NE(start, std::string::npos) << key;
    const std::size_t end = bytes.find("\r\n", start + 2);
    bytes.replace(start + number.size(), end - start - number.size(), text);
    Write(InProject(tmf), bytes);
  }
  std::optional<ProjectModel> Open() {
    ProjectModelResult opened = ProjectModel::Open(folder_);
    EXPECT_TRUE(opened.ok()) << opened.error;
    return std::move(opened.model);
  }
  const ProjectEntry& EntryOf(const ProjectModel& model, const std::string& name) {
    const std::optional<std::size_t> found = model.Find(name);
    EXPECT_TRUE(found.has_value()) << name;
    return model.entries()[found.value_or(0)];
  }

  test_support::TempDir dir_;
  std::string archive_;
  std::string folder_;
};

}  // namespace pemo
