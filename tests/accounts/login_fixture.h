#pragma once
// The full login screen with a branch directory to answer with.
#include <QFile>
#include <QTest>
#include <string>
#include <vector>

#include "accounts/login.h"
#include "core/pure/data_model.h"
#include "core/pure/player_data.h"
#include "core/pure/profile_format.h"
#include "platform/background.h"
#include "support/app_fixture.h"

namespace facets::testing {

struct DirectoryRow {
  const char* uf;
  const char* cidade;
  const char* unidade;
  const char* tipo;
};

// A directory answer: rows of ten values, the four read ones at 5 to 8.
inline QByteArray directoryBody(const std::vector<DirectoryRow>& rows) {
  std::string body = "[";
  int n = 0;
  for (const DirectoryRow& r : rows) {
    if (n) body += ",";
    body += "[" + std::to_string(++n) + R"(,"U1","Rua A, 1","01000-000","(11) 3000-0000",")" + r.uf + "\",\"" +
            r.cidade + "\",\"" + r.unidade + "\",\"" + r.tipo + "\",\"unidade@escola.example\"]";
  }
  return QByteArray::fromStdString(body + "]");
}

// The app state a profile file holds (a default one when it cannot be read).
inline DataModel readProfileFile(const QString& path) {
  QFile f(path);
  DataModel m;
  if (!f.open(QIODevice::ReadOnly)) return m;
  const QByteArray bytes = f.readAll();
  if (auto record = readProfile(std::string_view(bytes.constData(), std::size_t(bytes.size())))) record->copyTo(m);
  return m;
}

class LoginFixture : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    open(QStringLiteral("login"));
    c = stage->current()->component<login>();
    ASSERT_TRUE(c);
  }
  static QUrl directoryUrl() { return QUrl(QStringLiteral("http://127.0.0.1:8765/filiais-zq/dadosc/get2")); }

  // Shows the branch selection and answers the directory request.
  void showBranches(const QByteArray& body, const QString& error = {}) {
    http.answer(directoryUrl(), {error, body, error.isEmpty() ? 200 : 500});
    ASSERT_TRUE(tap(QStringLiteral("btn_branch")));
    directoryArrives();
  }
  // The frames in which an answered directory is read (away from the main
  // thread) and shown.
  void directoryArrives() {
    frame();
    background::waitForIdle(10000);
    frame();
  }
  void pick(const char* list, int index) { object(QString::fromLatin1(list)).select(index); }
  int indexOf(const char* list, const QString& entry) { return int(entries(list).indexOf(entry)); }
  void pick(const char* list, const QString& entry) { pick(list, indexOf(list, entry)); }
  QStringList entries(const char* list) const { return object(QString::fromLatin1(list)).entries(); }
  bool shown(const char* name) const { return object(QString::fromLatin1(name)).shown(); }
  // Key presses carrying `text`, one per character, to the focused object.
  void typeKeys(const QString& text) {
    for (const QChar ch : text) {
      const auto key = ch.isLetterOrNumber() && ch.unicode() < 0x80 ? Qt::Key(ch.toUpper().unicode()) : Qt::Key_unknown;
      QTest::sendKeyEvent(QTest::Click, window.get(), key, QString(ch), Qt::NoModifier);
    }
  }
  QString message() const { return object(QStringLiteral("popUp_Box")).child(5).text(); }

  login* c = nullptr;
};

}  // namespace facets::testing
