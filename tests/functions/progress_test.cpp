/*
 * Checks how progress travels between the device and the school's service: the form an upload
 * sends, what a download changes in the shared state, and how either one ends. Answers are
 * prepared in a fake HTTP object before the button is tapped or the component called, and the
 * frames that follow deliver them. A download that works updates appState(), saves it to the
 * profile file, then shows its message. While a message is on screen, the change to the menu waits
 * for its button. With neither a number nor an email, both directions stop before sending.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/functions_class.h"
#include "core/pure/data_model.h"
#include "core/pure/profile_format.h"
#include "support/app_fixture.h"
#include "support/file_faults.h"

namespace facets::testing {
namespace {

const QUrl kSave(QStringLiteral("http://127.0.0.1:8765/pupil_app/facets/save_data.php"));
const QUrl kLoad(QStringLiteral("http://127.0.0.1:8765/pupil_app/facets/load_user2.php"));

// The settings screen carries the two buttons and the message box.
class ProgressTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    appState().matricula = "";
    appState().email = "ana@example.com";
    open(QStringLiteral("settings"));
  }
  Node messages() { return object("msg_Box"); }
  QString message() { return messages().child(5).text(); }
  std::optional<PlayerData> storedProfile() {
    QFile f(path(QStringLiteral("userinfo_ana@example.com.dat")));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray b = f.readAll();
    return readProfile(std::string_view(b.constData(), std::size_t(b.size())));
  }
  // Builds the service's answer: a JSON array with one object whose numbers are strings. feito is
  // pasted between the quotes as it stands, so a test can send a word or a number that is too
  // large; withTempoB leaves one time key out. The irregular key spellings, such as
  // my-vocabulary_tempo_ab, are part of the expected format.
  static QByteArray record(const char* feito, bool withTempoB = true) {
    QByteArray o = R"([{"id":"7","data":"2026-12-01 10:00:00","app_id":"1","cod_aluno":"NULL","email":"ana@example.com",)"
                   R"("window-to-the-world_completude_feito":")";
    o += feito;
    o += R"(","window-to-the-world_completude_total":"4","window-to-the-world_tempo_a":"61",)";
    if (withTempoB) o += R"("window-to-the-world_tempo_b":"62",)";
    o += R"("augmented-reality_completude_feito":"1","augmented-reality_completude_total":"2",)"
         R"("augmented-reality_completude_tempo_a":"33","augmented-reality_completude_tempo_b":"34",)"
         R"("my-vocabulary_completude_feito":"3","my-vocabulary_completude_total":"27",)"
         R"("my-vocabulary_tempo_a":"90","my-vocabulary_tempo_ab":"91"}])";
    return o;
  }
};

TEST_F(ProgressTest, UploadSendsTheFormFieldForFieldAndConfirmsTheSave) {
  appState().ww_tempoA = 95;
  appState().mv_tempo[1] = 75;
  http.answer(kSave, {{}, "\"relatório salvo!\"", 200});
  ASSERT_TRUE(tap(QStringLiteral("btn_upload")));
  frame();
  ASSERT_EQ(http.requests.size(), 1u);
  EXPECT_EQ(http.requests[0].method, QStringLiteral("POST"));
  // Fields are compared in order and as encoded, so @ is %40. The totals 4, 2 and 27 go out though
  // this test does not set them. Index 1 of mv_tempo is sent as MV_TempoB: 0 is A, 1 is B.
  QByteArray expected =
      "myform_hash=QKZMWRTA4821&app_id=1&Matricula=NULL&Email=ana%40example.com&WW_Feitas=0&WW_Total=4"
      "&WW_TempoA=95&WW_TempoB=0&WW_TempoC=0&WW_TempoD=0&AR_Feitas=0&AR_Total=2&AR_TempoA=0&AR_TempoB=0"
      "&MV_Feitas=0&MV_Total=27&MV_TempoA=0&MV_TempoB=75";
  // These 26 names follow A and B, which makes 28 times, and run past Z to AA and AB for indexes
  // 26 and 27.
  for (const char* s : {"C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
                        "T", "U", "V", "W", "X", "Y", "Z", "AA", "AB"})
    expected += QByteArray("&MV_Tempo") + s + "=0";
  EXPECT_EQ(http.requests[0].body, expected);
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>Relatorio Salvo OK!")));
  EXPECT_TRUE(log.contains(QStringLiteral("--->relatório salvo!")));
  ASSERT_TRUE(messages().shown()) << "a save that worked says so";
  EXPECT_EQ(message(), QStringLiteral("Your progress is saved at school ✓"));
  EXPECT_EQ(appState().matricula, Text("NULL"));  // the fill stays
  frame();
  EXPECT_EQ(screen(), QStringLiteral("settings"));
}

TEST_F(ProgressTest, UploadOutcomes) {
  struct Case {
    const char* what;
    FakeHttp::Answer answer;
    const char* shown;  // nullptr: no message
  };
  // The phrase is looked for after one leading character, which in the JSON answer of the test
  // above is the opening quote. A space there serves as well, while the phrase on its own starts
  // one place too early and counts as a failure.
  const Case cases[] = {
      {"one character, then the phrase", {{}, " relatório salvo!", 200}, "Your progress is saved at school ✓"},
      {"the phrase alone", {{}, "relatório salvo!", 200}, "Error on save data"},
      {"a short body", {{}, "ok", 200}, "Error on save data"},
      {"a request error", {QStringLiteral("Connection refused"), {}, 0}, "Erro de acesso ao sistema!"},
  };
  for (const Case& c : cases) {
    open(QStringLiteral("settings"));
    http.answer(kSave, c.answer);
    auto* f = stage->current()->component<FunctionsClass>();
    f->SaveData_User(QStringLiteral("menu"));
    frame();
    EXPECT_EQ(messages().shown(), c.shown != nullptr) << c.what;
    if (c.shown) {
      EXPECT_EQ(message(), QString::fromUtf8(c.shown)) << c.what;
      step(0.5);
      EXPECT_EQ(screen(), QStringLiteral("settings")) << c.what << ": the message is read first";
      ASSERT_TRUE(tap(QStringLiteral("Ok_msg")));
    }
    step(0.1);
    EXPECT_EQ(screen(), QStringLiteral("menu")) << c.what;
  }
}

TEST_F(ProgressTest, DownloadRestoresTheCountersKeepsTheOwnWordsAndSavesTheProfile) {
  // The photo and the words are not in the service's record and must survive the download;
  // localidade is not in it either, but ends as 0.
  appState().my_photo = "userImg_foto_202612231.jpg";
  appState().PlayerCards_Array = R"({"Cards":[]})";
  appState().localidade = 4;
  http.answer(kLoad, {{}, record("2"), 200});
  ASSERT_TRUE(tap(QStringLiteral("btn_download")));
  // Asked first: nothing is sent before the student confirms.
  ASSERT_TRUE(object("download_Box").shown());
  EXPECT_EQ(object("download_Box").child(5).text(),
            QStringLiteral("Your progress on this device will be replaced by the one saved at school"));
  EXPECT_TRUE(http.requests.empty());
  // Ok_msg is here the confirming button of the download box; after the answer the same name taps
  // the button of the message box.
  ASSERT_TRUE(tap(QStringLiteral("Ok_msg")));
  frame();
  ASSERT_EQ(http.requests.size(), 1u);
  EXPECT_EQ(http.requests[0].body, QByteArray("myform_hash=QKZMWRTA4821&app_id=1&matricula=NULL&email=ana%40example.com"));
  const DataModel& m = appState();
  EXPECT_EQ(m.ww_feitas, 2);
  // A count of 2 sets the first two of the four flags; a count of 5, as in the next test, leaves
  // even ww_selo1 unset.
  EXPECT_TRUE(m.ww_selo1 && m.ww_selo2 && !m.ww_selo3 && !m.ww_selo4);
  EXPECT_EQ(m.ww_tempoB, 62);
  EXPECT_EQ(m.ar_tempoB, 34);
  // The last time key, tempo_ab, lands at index 27: A to Z take 0 to 25 and AA takes 26.
  EXPECT_EQ(m.mv_tempo[27], 91);
  EXPECT_EQ(m.localidade, 0);
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>>>>>>> RECEBI COMPLETUDE: 3 / 27")));
  frame();
  ASSERT_TRUE(messages().shown()) << "a download that worked says so, once it is kept";
  EXPECT_EQ(message(), QStringLiteral("Your progress from school is back ✓"));
  ASSERT_TRUE(tap(QStringLiteral("Ok_msg")));
  step(0.1);
  EXPECT_EQ(screen(), QStringLiteral("menu"));
  const auto stored = storedProfile();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->ww_tempoA, 61);
  // The school holds only counters: the own photo and words stay.
  EXPECT_EQ(stored->my_photo, Text("userImg_foto_202612231.jpg"));
  EXPECT_EQ(stored->PlayerCards_Array, Text(R"({"Cards":[]})"));
}

TEST_F(ProgressTest, DownloadWithoutATimeKeyOrStampGivesZero) {
  // Starts at 9, so the 0 below shows that a missing time key overwrites the old value and does
  // not keep it.
  appState().ww_tempoB = 9;
  http.answer(kLoad, {{}, record("5", false), 200});
  stage->current()->component<FunctionsClass>()->LoadData_User();
  frame();
  EXPECT_EQ(appState().ww_feitas, 5);
  EXPECT_EQ(appState().ww_tempoB, 0);
  EXPECT_FALSE(appState().ww_selo1);
}

TEST_F(ProgressTest, NoDataAndBadAnswersChangeNothingButStillEndOnTheMenu) {
  struct Case {
    const char* what;
    FakeHttp::Answer answer;
    const char* shown;
    const char* logged;
  };
  // The first two answers mean no data and lead to the menu without a message; the others are
  // errors and say so first. An object with only an id is refused, unlike the single missing time
  // key above. 4294967298 is 2 to the power 32 plus 2, so a conversion that dropped the upper bits
  // would pass it off as a count of 2.
  const Case cases[] = {
      {"no data", {{}, "[{}]", 200}, nullptr, "<facets>Não foram encontrados dados deste user no e-drill"},
      {"empty array", {{}, "[]", 200}, nullptr, nullptr},
      {"not an array", {{}, "<html>busy</html>", 200}, "Erro de acesso ao sistema!",
       "<facets>progress not restored: the answer is not a JSON array"},
      {"missing key", {{}, R"([{"id":"1"}])", 200}, "Erro de acesso ao sistema!", nullptr},
      {"not decimal", {{}, record("two"), 200}, "Erro de acesso ao sistema!", nullptr},
      {"beyond 32 bits", {{}, record("4294967298"), 200}, "Erro de acesso ao sistema!", nullptr},
      {"request error", {QStringLiteral("Host not found"), {}, 0}, "Erro de acesso ao sistema!", "Host not found"},
  };
  for (const Case& c : cases) {
    appState().ww_feitas = 1;
    appState().mv_tempo[0] = 44;
    appState().PlayerCards_Array = "kept";
    open(QStringLiteral("settings"));
    http.answer(kLoad, c.answer);
    stage->current()->component<FunctionsClass>()->LoadData_User();
    frame();
    EXPECT_EQ(appState().ww_feitas, 1) << c.what;
    EXPECT_EQ(appState().mv_tempo[0], 44) << c.what;
    EXPECT_EQ(appState().PlayerCards_Array, Text("kept")) << c.what;
    if (c.logged) {
      EXPECT_TRUE(log.contains(QString::fromUtf8(c.logged))) << c.what;
    }
    EXPECT_EQ(messages().shown(), c.shown != nullptr) << c.what;
    if (c.shown) {
      EXPECT_EQ(message(), QString::fromUtf8(c.shown)) << c.what;
      ASSERT_TRUE(tap(QStringLiteral("Ok_msg")));
    }
    step(0.1);
    EXPECT_EQ(screen(), QStringLiteral("menu")) << c.what;
    // The local profile is written even when the download brought nothing or failed, so the menu
    // opens with the present counters on disk.
    const auto stored = storedProfile();
    ASSERT_TRUE(stored) << c.what;
    EXPECT_EQ(stored->mv_tempo[0], 44) << c.what;
  }
}

// The exchange sends an empty e-mail as "NULL" and keeps it so; each child
// still saves into her own file, and an old shared "NULL" file is left alone.
TEST_F(ProgressTest, AfterAnExchangeEachChildKeepsHerOwnFile) {
  {
    // Not a profile at all, only text to compare byte for byte at the end: none of the exchanges
    // may rewrite it.
    QFile shared(path(QStringLiteral("userinfo_NULL.dat")));
    ASSERT_TRUE(shared.open(QIODevice::WriteOnly));
    shared.write("left by an older version");
  }
  struct Case {
    Text matricula;
    Text email;
    const char* sent;  // matricula and email as the form sends them
    QString file;
  };
  const Case cases[] = {
      {std::string("2023104571"), std::string(""), "matricula=2023104571&email=NULL",
       QStringLiteral("userinfo_2023104571.dat")},
      {std::string("2023104588"), std::nullopt, "matricula=2023104588&email=NULL",
       QStringLiteral("userinfo_2023104588.dat")},
      {std::string(""), std::string("ana@example.com"), "matricula=NULL&email=ana%40example.com",
       QStringLiteral("userinfo_ana@example.com.dat")},
  };
  // Each child gets a count of her own, 1, 2 and 3, so a profile holding another child's state
  // would not match.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    // Drops the NULL values the previous exchange left in the state.
    appState() = DataModel();
    appState().matricula = c.matricula;
    appState().email = c.email;
    appState().mv_feitas = ++n;
    open(QStringLiteral("settings"));
    http.requests.clear();
    http.answer(kLoad, {{}, "[]", 200});  // nothing at school: the counters stay
    stage->current()->component<FunctionsClass>()->LoadData_User();
    step(0.1);
    ASSERT_EQ(http.requests.size(), 1u);
    // Absent and empty emails are both sent as NULL, which then stays in the state; the file name
    // must still come from the real number or email.
    EXPECT_TRUE(http.requests[0].body.endsWith(c.sent)) << http.requests[0].body.toStdString();
    EXPECT_EQ(screen(), QStringLiteral("menu"));
    QFile f(path(c.file));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    const auto stored = readProfile(std::string_view(b.constData(), std::size_t(b.size())));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->mv_feitas, n);
  }
  QFile shared(path(QStringLiteral("userinfo_NULL.dat")));
  ASSERT_TRUE(shared.open(QIODevice::ReadOnly));
  EXPECT_EQ(shared.readAll(), QByteArray("left by an older version"));
}

TEST_F(ProgressTest, WithoutAProfileNothingIsSentAndTheMessageSaysWhy) {
  // Both directions must stop before the request, and the upload may not move on to the menu it
  // was given.
  for (const bool upload : {true, false}) {
    appState().reset();  // "Just explore": no student number, no e-mail
    open(QStringLiteral("settings"));
    auto* f = stage->current()->component<FunctionsClass>();
    if (upload)
      f->SaveData_User(QStringLiteral("menu"));
    else
      f->LoadData_User();
    step(0.2);
    EXPECT_TRUE(http.requests.empty());
    EXPECT_TRUE(messages().shown());
    EXPECT_EQ(message(), FunctionsClass::kNoProfileMessage);
    EXPECT_FALSE(appState().email.has_value());  // not turned into "NULL"
    EXPECT_EQ(screen(), QStringLiteral("settings"));
    EXPECT_TRUE(QDir(dataDir.path()).entryList({QStringLiteral("userinfo_*")}, QDir::Files).isEmpty());
  }
}

TEST_F(ProgressTest, ALargeAnswerReachesTheLogAsItsFirstTwoKibibytes) {
  QByteArray answer = record("2");
  // Index 2 is just after the opening [{ of the record, so the padding becomes the first member
  // and the JSON stays valid. Its 3 MiB push the counters far beyond the part that is logged.
  answer.insert(2, QByteArray(R"("padding":")") + QByteArray(3 * 1024 * 1024, 'p') + "\",");
  http.answer(kLoad, {{}, answer, 200});
  stage->current()->component<FunctionsClass>()->LoadData_User();
  frame();
  EXPECT_EQ(appState().ww_feitas, 2);  // the answer itself is read whole
  const QString note = QStringLiteral("… [%1 bytes in all]").arg(answer.size());
  int noted = 0;
  for (const QString& line : log.lines) {
    // 2200 leaves room for the 2048 logged bytes, the text before them and the note of the full
    // size.
    EXPECT_LT(line.size(), 2200) << line.left(80).toStdString();
    if (line.contains(note)) ++noted;
  }
  // "RECEBI DO POST: ", "--- RELATORIO RECEBIDO! >> - " ... " Tam=".
  EXPECT_GE(noted, 2);
  // The first 2048 bytes are all ASCII, so Latin-1 turns each into one character and the line can
  // be compared exactly.
  EXPECT_TRUE(log.lines.contains(QStringLiteral("RECEBI DO POST: ") + QString::fromLatin1(answer.left(2048)) + note));
}

// The data folder cannot be written: the download is not a success. The
// child is told before the menu opens and the log says why.
TEST_F(ProgressTest, ADownloadTheDataFolderCannotKeepIsToldAndNotASuccess) {
  const UnwritableFolder readOnly(dataDir.path());
  // The settings screen is already open, so the folder changes under a live component and the save
  // must take the current one. The request itself still succeeds; only the writing fails.
  context.dataDir = readOnly.path();
  http.answer(kLoad, {{}, record("2"), 200});
  ASSERT_TRUE(tap(QStringLiteral("btn_download")));
  ASSERT_TRUE(tap(QStringLiteral("Ok_msg")));
  step(0.5);
  ASSERT_EQ(http.requests.size(), 1u);
  EXPECT_EQ(screen(), QStringLiteral("settings"));
  EXPECT_TRUE(messages().shown());
  EXPECT_EQ(message(), FunctionsClass::kNotSavedMessage);
  const QString prefix = QStringLiteral("<facets>profile not saved: %1/userinfo_ana@example.com.dat: ").arg(readOnly.path());
  const QStringList lines = log.lines.filter(prefix);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_GT(lines[0].size(), prefix.size()) << "the system's reason";
  ASSERT_TRUE(tap(QStringLiteral("Ok_msg")));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
  // readOnly ends with this block, before the fixture is torn down, so the context goes back to
  // the fixture's own folder.
  context.dataDir = dataDir.path();
}

}  // namespace
}  // namespace facets::testing
