// The main window's behaviour where a scenario cannot look: what happens while start-up runs and
// in what order a command's effects come, seen through an observer and the message-box hook.
#include "ui/form1.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/file_io.h"
#include "settings/settings_store.h"
#include "temp_dir.h"
#include "tools/dog_builder/dog_builder.h"
#include "ui/form_confirm.h"
#include "ui/scripted_platform.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;
using test_support::WriteBytes;

// Records every value the progress bar takes and every time the main window is shown or hidden.
class RecordingObserver : public Observer {
 public:
  void OnPropertyChanged(Control& control, Property property) override {
    if (control.Name() == "ProgressBar1" && property == Property::kValue) {
      progress.push_back(static_cast<ProgressBar&>(control).Value());
    }
  }
  void OnWindowPropertyChanged(Window& window, Property property) override {
    if (property == Property::kVisible) visibility.push_back(window.Visible());
  }

  std::vector<double> progress;
  std::vector<bool> visibility;
};

// A program directory with a dialogue file in DOG, and the main window over it.
class Program {
 public:
  explicit Program(const DogSpec& spec, const std::string& name = "TALK.DOG") {
    fs::create_directories(dir_.path() / "DOG");
    dog_path_ = (dir_.path() / "DOG" / name).string();
    const std::string bytes = BuildDog(spec).bytes;
    dog_size_ = bytes.size();
    WriteBytes(dog_path_, bytes);
    platform_ = std::make_unique<ScriptedPlatform>(dir_.path().string());
    settings_ = std::make_unique<SettingsStore>(dir_.File("Pemo.ini"));
  }

  Form1& Start() {
    form_ = std::make_unique<Form1>(*platform_, *settings_);
    form_->window.AddObserver(&observer);
    platform_->QueueFileAnswer(dog_path_);
    form_->Load();
    return *form_;
  }

  const TempDir& Dir() const { return dir_; }
  Form1& Form() { return *form_; }
  ScriptedPlatform& Platform() { return *platform_; }
  std::size_t DogSize() const { return dog_size_; }
  const std::string& DogPath() const { return dog_path_; }

  RecordingObserver observer;

 private:
  TempDir dir_;
  std::string dog_path_;
  std::size_t dog_size_ = 0;
  std::unique_ptr<ScriptedPlatform> platform_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<Form1> form_;
};

DogSpec SmallSpec() {
  DogSpec spec;
  spec.level_count = 1;
  spec.block1 = {Line(1, "*01Hello"), Line(2, "Bye")};
  spec.block2 = {Line(101, "Yes")};
  spec.cutscene.control_bytes = {1, 0, 0};
  spec.cutscene.text = "c1.CUT";
  spec.block4 = {"greet"};
  return spec;
}

TEST(Form1Startup, ProgressBarFollowsTheReadersSteps) {
  Program program(SmallSpec());
  Form1& form = program.Start();
  ASSERT_EQ(form.Session().Table().rows.size(), 6u);
  // The header's 20, 22 and 6 bytes, the rest up to block 1, a quarter of the rest after each
  // of blocks 1 to 3, the maximum, and back to 0 once the first message is shown.
  const double text_start = 52 + 96;
  const double quarter = (static_cast<double>(program.DogSize()) - text_start) / 4;
  const std::vector<double> expected = {20,
                                        42,
                                        48,
                                        text_start + 1,
                                        text_start + 1 + quarter,
                                        text_start + 1 + 2 * quarter,
                                        text_start + 1 + 3 * quarter,
                                        static_cast<double>(program.DogSize()) + 1,
                                        0};
  EXPECT_EQ(program.observer.progress, expected);
  EXPECT_EQ(form.ProgressBar1.Max(), static_cast<double>(program.DogSize()) + 1);
}

TEST(Form1Startup, CancelledOpenDialogNeverShowsTheWindow) {
  TempDir dir;
  ScriptedPlatform platform(dir.path().string());
  SettingsStore settings(dir.File("Pemo.ini"));
  Form1 form(platform, settings);
  RecordingObserver observer;
  form.window.AddObserver(&observer);
  platform.QueueFileAnswer("");
  EXPECT_FALSE(form.Load());
  EXPECT_TRUE(platform.EndRequested());
  for (bool visible : observer.visibility) EXPECT_FALSE(visible);
  EXPECT_FALSE(fs::exists(dir.File("Pemo.ini")));
}

TEST(Form1Startup, NotADialogueFileIsReportedWithTheWindowShown) {
  DogSpec spec = SmallSpec();
  spec.magic = "ambk";
  Program program(spec);
  std::vector<bool> visible_at_box;
  program.Platform().on_message_box = [&](const MessageBoxRecord&) {
    visible_at_box.push_back(program.Form().window.Visible());
  };
  Form1& form = program.Start();
  ASSERT_EQ(program.Platform().MessageBoxes().size(), 1u);
  EXPECT_EQ(program.Platform().MessageBoxes()[0].text, "Error in " + program.DogPath());
  EXPECT_EQ(visible_at_box, (std::vector<bool>{true}));
  // Shown once and never hidden again.
  EXPECT_EQ(program.observer.visibility, (std::vector<bool>{true}));
  EXPECT_TRUE(form.Session().Table().rows.empty());
  EXPECT_FALSE(program.Platform().EndRequested());
}

TEST(Form1Startup, TooManyBackupsEndsAfterTheMessageIsConfirmed) {
  Program program(SmallSpec());
  fs::create_directories(program.Dir().path() / "Backup");
  for (int i = 1; i <= 99; ++i) {
    WriteBytes(program.Dir().path() / "Backup" / ("TALK_" + std::to_string(i) + ".tmf"), "");
  }
  std::vector<bool> visible_at_box;
  program.Platform().on_message_box = [&](const MessageBoxRecord&) {
    visible_at_box.push_back(program.Form().window.Visible());
  };
  Form1& form = program.Start();
  ASSERT_EQ(program.Platform().MessageBoxes().size(), 1u);
  EXPECT_EQ(visible_at_box, (std::vector<bool>{true}));
  // Shown, then hidden once the message has been answered; nothing was read.
  EXPECT_EQ(program.observer.visibility, (std::vector<bool>{true, false}));
  EXPECT_TRUE(program.Platform().EndRequested());
  EXPECT_TRUE(form.Session().Table().rows.empty());
}

// Fills every message so the create command is enabled; showing the current one again puts its
// text into the box, whose change recounts.
void TranslateAll(Form1& form) {
  EditSession& session = form.Session();
  for (int i = 0; i < session.RowCount(); ++i) {
    const MessageRow& row = session.Table().rows[static_cast<std::size_t>(i)];
    if (!row.original_message.empty())
      session.SetNewMessage(i, std::string(row.original_message.view()));
  }
  form.ShowMessage();
  ASSERT_TRUE(form.btnCreateNewDOG.Enabled());
}

TEST(Form1Files, FailedCreateIsReportedAfterTheWindowIsEnabledAgain) {
  Program program(SmallSpec());
  Form1& form = program.Start();
  TranslateAll(form);
  // A directory stands where the new file should go: the question comes, Yes, then the failure.
  const fs::path target = program.Dir().path() / "taken.dog";
  fs::create_directories(target / "inside");
  struct AtBox {
    bool main_enabled;
    bool confirm_visible;
  };
  std::vector<AtBox> at_box;
  program.Platform().on_message_box = [&](const MessageBoxRecord&) {
    at_box.push_back({form.window.Enabled(), form.Confirm()->window.Visible()});
  };
  program.Platform().QueueFileAnswer(target.string());
  ASSERT_TRUE(form.btnCreateNewDOG.UserClick());
  ASSERT_TRUE(form.Confirm()->window.Visible());
  ASSERT_TRUE(form.Confirm()->btnYes.UserClick());
  ASSERT_EQ(at_box.size(), 1u);
  EXPECT_TRUE(at_box[0].main_enabled);
  EXPECT_FALSE(at_box[0].confirm_visible);
  EXPECT_EQ(program.Platform().MessageBoxes()[0].icon, MessageIcon::kCritical);
  EXPECT_TRUE(fs::is_directory(target / "inside"));
}

TEST(Form1Files, SavedMessageComesWithTheFileComplete) {
  Program program(SmallSpec());
  Form1& form = program.Start();
  TranslateAll(form);
  const std::string target = program.Dir().File("work.tmf");
  WriteBytes(target, "an older translation\r\n");
  std::string at_box;
  program.Platform().on_message_box = [&](const MessageBoxRecord&) {
    at_box = ReadFileBytes(target).bytes;
  };
  program.Platform().QueueFileAnswer(target);
  ASSERT_TRUE(form.btnSaveFile[0]->UserClick());
  ASSERT_TRUE(form.Confirm()->btnYes.UserClick());
  ASSERT_EQ(program.Platform().MessageBoxes().size(), 1u);
  EXPECT_EQ(program.Platform().MessageBoxes()[0].text, "Tempory Messages File is saved!");
  EXPECT_EQ(
      at_box,
      "Original DOG file: TALK.DOG\r\n\r\n001 *01Hello\r\n002 Bye\r\n003 Yes\r\n004 c1.CUT\r\n"
      "005 greet\r\n");
}

TEST(Form1Files, ConfirmationWindowIsLoadedAfreshForEachUse) {
  Program program(SmallSpec());
  Form1& form = program.Start();
  TranslateAll(form);
  // Every message but the one shown is made invalid.
  EditSession& session = form.Session();
  for (int i = 0; i < session.RowCount(); ++i) {
    session.SetNewMessage(i, "x*");
  }
  form.NewMessageChanged();
  // The warning with several invalid messages moves the label up; a later question puts it back.
  form.Session().SetPendingConfirmation(ConfirmAction::kCreateDespiteInvalid);
  form.ConfirmInvalidMessages();
  EXPECT_EQ(form.Confirm()->Label1.Top(), 120);
  form.ConfirmNo();
  const std::string target = program.Dir().File("old.tmf");
  WriteBytes(target, "x");
  form.CommonDialog1.SetFileName(target);
  form.Session().SetPendingConfirmation(ConfirmAction::kReplaceWithNewMessages);
  form.ConfirmOverwrite();
  EXPECT_EQ(form.Confirm()->Label1.Top(), 240);
  EXPECT_EQ(form.Confirm()->window.Height(), 1940);
  EXPECT_EQ(form.Confirm()->window.Width(), 3870);
  EXPECT_EQ(form.Confirm()->window.Caption(), "Confirmation");
  EXPECT_TRUE(form.Confirm()->window.CloseRemoved());
  EXPECT_FALSE(form.window.Enabled());
}

// Every start stores its directory as "Last directory", deleted and written again, so that it
// stands last. When it already does, with the same directory, the file is left as it is: one
// change of the file in memory, which changes no byte, instead of two rewrites of it.
TEST(Form1Settings, AStartInTheStoredDirectoryLeavesTheFileAsItIs) {
  Program program(SmallSpec());
  const std::string settings = program.Dir().File("Pemo.ini");
  WriteBytes(settings, "[General]\nAlways%20on%20top=0\n");
  program.Start();
  const std::string after_first_start = ReadFileBytes(settings).bytes;
  ASSERT_NE(after_first_start.find("Last%20directory"), std::string::npos);
  const std::string second_name = program.Dir().File("second-name.ini");
  fs::create_hard_link(settings, second_name);

  program.Start();

  EXPECT_TRUE(fs::equivalent(settings, second_name));
  EXPECT_EQ(ReadFileBytes(settings).bytes, after_first_start);
}

// A settings file the program cannot read is someone else's: neither the start-up write of
// "Last directory" nor the rebuild at Exit replaces it.
TEST(Form1Settings, AFileThatCannotBeReadSurvivesStartAndExit) {
  const struct {
    const char* name;
    std::string text;
    bool unreadable_mode;  // read permission taken away (needs an unprivileged user)
  } cases[] = {
      {"another owner's", "[General]\nAlways%20on%20top=1\n", true},
      {"too large", "[General]\nA=1\n" + std::string(SettingsStore::kMaxFileSize, ';'), false},
  };
  for (const auto& c : cases) {
    if (c.unreadable_mode && ::geteuid() == 0) continue;
    Program program(SmallSpec());
    const std::string settings = program.Dir().File("Pemo.ini");
    WriteBytes(settings, c.text);
    if (c.unreadable_mode) ::chmod(settings.c_str(), 0200);
    Form1& form = program.Start();
    EXPECT_EQ(form.CheckAlwaysOnTop.Value(), 0) << c.name;
    ASSERT_TRUE(form.btnExit.UserClick()) << c.name;
    ::chmod(settings.c_str(), 0600);
    EXPECT_EQ(ReadFileBytes(settings).bytes, c.text) << c.name;
  }
}

}  // namespace
}  // namespace pemo
