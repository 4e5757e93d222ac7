/*
 * Checks that preferences and files survive failed writes, damaged stores and a second copy of the
 * game. The fixture opens the data directory and then the preferences in a folder of its own.
 * Values set in a test are committed by the next tick or by closing or reopening the store. A
 * separate SQLite connection counts what was committed and plants triggers that make commits fail.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/device/host.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/prefs.h"
#include "support/scene_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StorageTest : public SceneTest {
 protected:
  StorageTest() {
    DataDirectory::Open(folder);
    Prefs::Open();
  }
  // The folder goes with the test, so the next one starts without stored values.
  ~StorageTest() override { std::filesystem::remove_all(folder); }

  /// A second connection sees what a power cut would leave.
  SQLite::Database Disk() const { return {(folder / "prefs.db").string(), SQLite::OPEN_READWRITE}; }
  int KeysOnDisk() const { return Disk().execAndGet("SELECT count(*) FROM prefs"); }

  // The process id keeps test processes that run side by side out of each other's folder. As a
  // member it is ready before the constructor's body opens it.
  const std::filesystem::path folder = fmt::format("{}latchkey-storage-{}", testing::TempDir(), getpid());
};

TEST_F(StorageTest, ValuesOutliveTheRunWithTheirTypes) {
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  // The quote and the SQL after it must come back as ordinary characters.
  const std::string bytes("1\0'; DROP TABLE prefs", 21);
  Prefs::SetInt("gone", 1);
  // Commits "gone", so that DeleteAll has a stored row to remove and not just a pending value.
  RunTicks();
  Prefs::DeleteAll();
  Prefs::SetInt("int", -7);
  Prefs::SetFloat("float", 2);
  Prefs::SetString("string", bytes);
  Prefs::SetString("digits", "12");
  // No tick has passed since the values were set, so reopening must not lose what is still
  // pending.
  Prefs::Open();

  EXPECT_FALSE(Prefs::Has("gone"));
  EXPECT_EQ(Prefs::GetInt("int"), -7);
  EXPECT_EQ(Prefs::GetFloat("float"), 2);
  EXPECT_EQ(Prefs::GetString("string"), bytes);
  EXPECT_EQ(Prefs::GetString("digits"), "12");
  // Types are not converted: a string of digits read as an int gives the fallback.
  EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
}

TEST_F(StorageTest, AFailedCommitStoresNothingAndIsTriedAgain) {
  // The trigger refuses just one of the two keys. FAIL leaves earlier inserts of the transaction
  // in place, so finding no key shows that the commit was rolled back as a whole.
  Disk().exec(
      "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN NEW.key = 'hints' BEGIN SELECT RAISE(FAIL, 'full'); END");
  Prefs::SetInt("coins", 0);
  Prefs::SetInt("hints", 5);
  RunTicks();
  EXPECT_EQ(KeysOnDisk(), 0);

  Disk().exec("DROP TRIGGER full");
  // Nothing is set anew here, so both values must have stayed pending after the failure.
  RunTicks();
  EXPECT_EQ(KeysOnDisk(), 2);
}

TEST_F(StorageTest, SavingThatFailsIsToldOnceUntilASaveSucceeds) {
  const auto toasts = [] {
    return std::ranges::count_if(Host::Requests(), [](const std::string& r) { return r.starts_with("Toast"); });
  };
  const auto failures = [](const std::string& said) {
    int lines = 0;
    // Matches "Cannot" as well as "cannot", and adds one for each line that has either.
    for (const std::string& line : Split(said, '\n')) lines += line.find("annot ") != std::string::npos;
    return lines;
  };
  DataDirectory::SetSavingFailedNotice("Nicht gespeichert");
  SetLogging(true);  // even the full log hears of it once, not once a tick
  Disk().exec("CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN SELECT RAISE(FAIL, 'full'); END");
  // A directory where the draft file would go makes writing wallet.json fail too. Both failures
  // fall into one spell and are told once between them.
  std::filesystem::create_directory(folder / "wallet.json.draft");
  testing::internal::CaptureStderr();
  Prefs::SetInt("coins", 1);
  RunTicks(3);
  EXPECT_FALSE(DataDirectory::Write("wallet.json", "{}"));
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(failures(said), 1) << said;
  EXPECT_THAT(said, HasSubstr("Progress cannot be saved (full)"));
  EXPECT_EQ(toasts(), 1);
  EXPECT_EQ(Host::Requests().back(), "ToastMessage Nicht gespeichert");

  Disk().exec("DROP TRIGGER full");
  // A save that succeeds ends the spell, so the next failure is told again and the toasts come to
  // two.
  RunTicks();
  Disk().exec("CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN SELECT RAISE(FAIL, 'full'); END");
  testing::internal::CaptureStderr();
  Prefs::SetInt("hints", 2);
  RunTicks(3);
  said = testing::internal::GetCapturedStderr();
  SetLogging(false);
  EXPECT_EQ(failures(said), 1) << said;
  EXPECT_EQ(toasts(), 2);
}

TEST_F(StorageTest, ADamagedStoreIsMovedAsideAndNeverOverwritten) {
  for (const char* junk : {"the first damage, long enough", "the second damage, long enough"}) {
    Prefs::Close();
    ASSERT_TRUE(DataDirectory::Write("prefs.db", junk));
    Prefs::Open();
  }
  // The copies are numbered, so the second damage does not replace the first.
  EXPECT_EQ(DataDirectory::Read("prefs.db.damaged-1"), "the first damage, long enough");
  EXPECT_EQ(DataDirectory::Read("prefs.db.damaged-2"), "the second damage, long enough");
  Prefs::SetInt("coins", 1);
  RunTicks();
  EXPECT_EQ(KeysOnDisk(), 1);
}

TEST_F(StorageTest, AStoreThatCannotBeReadAfterPlayIsReported) {
  struct Case {
    const char* what;
    // An empty string is a case of its own: it cuts the store to nothing, while no value leaves
    // the sound one.
    std::optional<std::string> store;  // nothing: a sound one, written by the game
    bool playedBefore, lost;
  };
  for (const Case& start :
       {Case{"a first start cut short", "", false, false},
        Case{"a damaged store", "not a store, long enough to tell", true, true},
        Case{"a store cut to nothing after play", "", true, true}, Case{"a sound store", std::nullopt, true, false}}) {
    Prefs::Close();
    std::filesystem::remove_all(folder);
    DataDirectory::Open(folder);
    // Another file of the game is the sign of earlier play. With it an empty store counts as a
    // loss, without it as a first start that was cut short.
    if (start.playedBefore) ASSERT_TRUE(DataDirectory::Write("notifications.json", "[]"));
    Prefs::Open();
    Prefs::SetInt("coins", 1);
    Prefs::Close();
    if (start.store) ASSERT_TRUE(DataDirectory::Write("prefs.db", *start.store));
    Prefs::Open();
    EXPECT_EQ(Prefs::LostEarlierPlay(), start.lost) << start.what;
  }
}

TEST_F(StorageTest, StringArraysKeepTheirStoredForm) {
  EXPECT_TRUE(Prefs::SetStringArray("times", {"12", "", "a|b"}));
  // An element of 256 characters is too long. The refusal leaves the array stored before as it
  // was.
  EXPECT_FALSE(Prefs::SetStringArray("times", {std::string(256, 'x')}));
  // The elements follow the first bar with nothing between them, so one may be empty or hold a bar
  // itself.
  EXPECT_EQ(Prefs::GetString("times"), "AwIAAw==|12a|b");
  EXPECT_THAT(Prefs::GetStringArray("times"), ElementsAre("12", "", "a|b"));

  for (const char* malformed : {"", "|", "12", "AwIAAw==|12", "AgI=|12", "!!!!|12"}) {
    Prefs::SetString("times", malformed);
    EXPECT_THAT(Prefs::GetStringArray("times"), ElementsAre()) << malformed;
  }
}

TEST_F(StorageTest, ASecondCopyOfTheGameIsRefused) {
  DataDirectory::Close();
  // A flock belongs to the open file description, so a second open in the same process can play
  // the other copy. Getting the lock also shows that Close released it.
  const int other = open((folder / "lock").c_str(), O_RDWR);
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_THROW(DataDirectory::Open(folder), std::runtime_error);
  close(other);
  EXPECT_NO_THROW(DataDirectory::Open(folder));
}

TEST_F(StorageTest, FilesStayInsideAndAFailedWriteKeepsTheOldOne) {
  // The leading slash counts from the data folder, not from the root of the system: the same file
  // is read below without it.
  ASSERT_TRUE(DataDirectory::Write("/Avatars/7.png", "old"));
  // Stands in the way of the draft, so the write fails before the old picture is touched.
  std::filesystem::create_directory(folder / "Avatars/7.png.draft");
  EXPECT_FALSE(DataDirectory::Write("Avatars/7.png", "new"));
  EXPECT_EQ(DataDirectory::Read("Avatars/7.png"), "old");
  EXPECT_EQ(DataDirectory::Read("Avatars"), std::nullopt);
  EXPECT_THROW(DataDirectory::Read("Avatars/../../secret"), std::invalid_argument);
}

}  // namespace
}  // namespace platform
