// tokens: the app's two form tokens and the teacher report's token, kept in
// the settings file. The service reads them as it starts.
#include <QRandomGenerator>
#include <QSettings>

#include "admin.h"
#include "ini_edit.h"

namespace facets::service::admin {
namespace {

// The part before the slash is the section of the INI file, so this is "account" under [tokens],
// the same form tellApp prints for the tablets.
const QString kAccount = QStringLiteral("tokens/account");
const QString kEmailCheck = QStringLiteral("tokens/email_check");
const QString kReport = QStringLiteral("report/admin_token");

// Each character is drawn on its own from the operating system's secure generator, so repeats can
// occur. The alphabet must not be empty.
QString randomText(const QString& alphabet, int length) {
  QString out;
  for (int i = 0; i < length; ++i)
    out += alphabet[static_cast<qsizetype>(QRandomGenerator::system()->bounded(static_cast<quint32>(alphabet.size())))];
  return out;
}

const QString kUpper = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString kDigits = QStringLiteral("0123456789");
// Built from kUpper, so it must stay below it: constants of one file are initialised from top to
// bottom.
const QString kLetters = kUpper + QStringLiteral("abcdefghijklmnopqrstuvwxyz");

// The shapes the app's tokens have: 8 upper-case letters and 4 digits; 10
// letters and digits. The report's: 48 characters of base64url.
QString newToken(const QString& key) {
  if (key == kAccount) return randomText(kUpper, 8) + randomText(kDigits, 4);
  if (key == kEmailCheck) return randomText(kLetters + kDigits, 10);
  // Any key other than the two above ends up here, so a new kind of token needs its own branch
  // unless this shape suits it. The alphabet has 52 + 10 + 2 = 64 characters.
  return randomText(kLetters + kDigits + QStringLiteral("-_"), 48);
}

QString current(const Context& ctx, const QString& key) {
  // A missing key and an empty value both read as an empty text, so createTokens treats both as
  // not set.
  return QSettings(ctx.configPath(), QSettings::IniFormat).value(key).toString();
}

void tellApp(Context& ctx, const QString& account, const QString& emailCheck) {
  ctx.out << "The app's tokens; each tablet's school.ini (or managed configuration) takes:\n"
          << "[tokens]\naccount=" << account << "\nemail_check=" << emailCheck << "\n";
}

void tellRestart(Context& ctx) {
  ctx.out << "Restart the service to take them: systemctl restart 'facets-school-service@*'\n";
}

// Fills in only what is empty and leaves set tokens alone, so tablets already configured keep
// matching and a second run changes nothing.
void createTokens(Context& ctx, const QStringList&) {
  std::vector<std::pair<QString, QString>> created;
  // The report's key must stay last: the test of created.front() below relies on it.
  for (const QString& key : {kAccount, kEmailCheck, kReport})
    if (current(ctx, key).isEmpty()) created.emplace_back(key, newToken(key));
  if (created.empty()) {
    ctx.out << "Every token is set already; \"tokens rotate\" replaces them.\n";
    return;
  }
  setIniValues(ctx.configPath(), created);
  for (const auto& [key, value] : created)
    if (key == kReport) ctx.out << "The teacher report's token: " << value << "\n";
  // The first entry is the report's only when no app token was made. If just email_check was
  // missing, both app tokens are still shown, read back from the file, as a tablet needs the pair.
  if (created.front().first != kReport) tellApp(ctx, current(ctx, kAccount), current(ctx, kEmailCheck));
  tellRestart(ctx);
}

void rotateTokens(Context& ctx, const QStringList& args) {
  if (args[0] == u"app") {
    const QString account = newToken(kAccount);
    const QString emailCheck = newToken(kEmailCheck);
    // Both tokens go into one call, and the values printed are the ones just written.
    setIniValues(ctx.configPath(), {{kAccount, account}, {kEmailCheck, emailCheck}});
    tellApp(ctx, account, emailCheck);
  } else if (args[0] == u"report") {
    const QString token = newToken(kReport);
    setIniValues(ctx.configPath(), {{kReport, token}});
    // The sessions are ended after the new token is written, so if the write throws they stay as
    // they were.
    ctx.store().endAllSessions();
    ctx.out << "The teacher report's token: " << token << "\nEvery report session has ended.\n";
  } else {
    // Thrown before anything is written, and the restart notice is not reached.
    throw AdminError(QStringLiteral("rotate app or report, not %1").arg(args[0]));
  }
  tellRestart(ctx);
}

void showAppTokens(Context& ctx, const QStringList&) {
  // Only reads the settings; a token not yet created shows as an empty value.
  tellApp(ctx, current(ctx, kAccount), current(ctx, kEmailCheck));
}

}  // namespace

CommandGroup tokenCommands() {
  return {QStringLiteral("tokens"),
          QStringLiteral("the app's form tokens and the teacher report's token, in the settings file"),
          {
              {QStringLiteral("create"), {}, QStringLiteral("sets every token that is still empty"), 0, 0,
               createTokens},
              {QStringLiteral("rotate"), QStringLiteral("app|report"),
               QStringLiteral("replaces the app's two tokens, or the report's (which ends every report session)"),
               1, 1, rotateTokens},
              {QStringLiteral("show-app"), {}, QStringLiteral("the app's tokens, for the tablets' settings"), 0, 0,
               showAppTokens},
          }};
}

}  // namespace facets::service::admin
