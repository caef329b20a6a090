// The teacher report at network size: 300,000 students in 300 branches of
// ten classes, two thirds of them with two uploads (last week and this
// week). Each benchmark asks the running service over loopback HTTP, as a
// browser would, and reports the answer's size:
//   FirstPage     /relatorio, the administrator's first page (goal: < 1 MB, < 200 ms)
//   ClassPage     one class with its totals
//   TeacherPage   the first page of a teacher of one branch
//   NameSearch    a part of a name over every student
//   LatePage      page 2,000 of the whole list
//   WeekOrder     the whole list by this week's time, most first
//   EightAtOnce   eight first pages at once; the growth of the process's
//                 peak memory (goal: bounded, tens of MB, not one per row)
// The database is built once into $TMPDIR and kept for later runs
// (REPORT_BENCH_STUDENTS sets another size).
#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <future>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "progress_fields.h"
#include "school_service.h"
#include "teachers.h"

namespace {

using namespace facets::service;

constexpr char kToken[] = "bench-report-token-0123456789";
constexpr int kBranches = 300;
constexpr int kClassesPerBranch = 10;

int studentCount() {
  const QByteArray n = qgetenv("REPORT_BENCH_STUDENTS");
  return n.isEmpty() ? 300000 : n.toInt();
}

const char* const kFirst[] = {"Ana", "Bruno", "Carla", "Davi", "Érica", "Fábio", "Gabriela", "Heitor", "Íris",
                              "João", "Lúcia", "Mateus", "Natália", "Otávio", "Paula", "Rafael", "Sofia", "Tiago"};
const char* const kLast[] = {"Souza", "Lima", "Araújo", "Rocha", "Pereira", "Gonçalves", "Oliveira", "Cavalcanti",
                             "Ribeiro", "Nunes", "Mota", "Prado", "Teixeira", "Albuquerque"};

std::string branchOf(int i) {
  char b[16];
  std::snprintf(b, sizeof b, "BR%03d", i / (studentCount() / kBranches) % kBranches);
  return b;
}
std::string courseOf(int i) { return "Turma " + std::to_string(i % kClassesPerBranch + 1); }

// Peak resident memory of this process, in KiB.
long peakRssKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}
void resetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

void save(Store& store, Progress p, std::atomic<int>& left) {
  store.saveProgress(std::move(p), [&left](const std::string&) { --left; });
}

void build(const QString& dir, const ServiceConfig& config) {
  const int n = studentCount();
  std::fprintf(stderr, "building %d students in %s...\n", n, qPrintable(dir));
  auto store = openStore(config, dir + "/report.sqlite");
  std::vector<Student> students;
  students.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    char login[16];
    std::snprintf(login, sizeof login, "s%06d", i);
    const std::string name = std::string(kFirst[i % 18]) + " " + kLast[i / 18 % 14] + " " + kLast[i / 252 % 14];
    students.push_back({Account{login, std::to_string(100000 + i), kFirst[i % 18], name, courseOf(i), true},
                        branchOf(i)});
  }
  store->importStudents(students);
  const QString monday = QDate::currentDate().addDays(1 - QDate::currentDate().dayOfWeek()).toString(Qt::ISODate);
  const std::string lastWeek = QDate::fromString(monday, Qt::ISODate).addDays(-5).toString(Qt::ISODate).toStdString();
  const std::string thisWeek = monday.toStdString();
  std::atomic<int> left = 0;
  for (int i = 0; i < n; ++i) {
    if (i % 3 == 2) continue;
    for (const std::string& day : {lastWeek, thisWeek}) {
      Progress p;
      p.day = day;
      p.uploadedAt = day + "T14:00:00Z";
      p.appId = "1";
      p.matricula = std::to_string(100000 + i);
      p.email = students[static_cast<std::size_t>(i)].account.login + "@partner.example";
      p.values.assign(counters().size(), 0);
      for (std::size_t c = 0; c < p.values.size(); ++c)
        p.values[c] = static_cast<std::int32_t>((i * 7 + c * 13) % 200 * (day == thisWeek ? 2 : 1));
      ++left;
      save(*store, std::move(p), left);
    }
    while (left > 20000) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  while (left > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  Teacher t;
  t.login = "prof.br007";
  t.fullName = "Prof. BR007";
  t.passwordHash = hashPassword("bench-password-br007");
  t.scopes = {{"BR007", ""}};
  store->addTeacher(t);
  store->releaseThread();
}

// One running service on the benchmark's database.
struct Service {
  Service() {
    const QString dir = QDir::tempPath() + "/facets-report-bench-" + QString::number(studentCount());
    QDir().mkpath(dir);
    QFile ini(dir + "/service.ini");
    ini.open(QIODevice::WriteOnly);
    ini.write(QByteArray("[tokens]\naccount=BENCHKEY1234\nemail_check=bench12345\n[partner]\nmail_domain=partner.example\n"
                         "[report]\nadmin_token=") + kToken + "\n[limits]\nreport_failures_per_hour=1000000\n");
    ini.close();
    QString error;
    const auto config = loadConfig(dir + "/service.ini", &error);
    if (!config) throw std::runtime_error(error.toStdString());
    if (!QFileInfo::exists(dir + "/built")) {
      QFile::remove(dir + "/report.sqlite");
      build(dir, *config);
      QFile(dir + "/built").open(QIODevice::WriteOnly);
    }
    service = std::make_unique<SchoolService>(*config, dir + "/report.sqlite");
    port = service->listen(QHostAddress::LocalHost);
    // A teacher's session, signed in as the login form does.
    const std::string answer = request("POST", "/relatorio/login", "", "usuario=prof.br007&senha=bench-password-br007");
    const auto at = answer.find("facets_report=");
    teacherCookie = answer.substr(at, answer.find(';', at) - at);
  }

  // The whole answer (status line, headers, body) of one request on its own connection.
  std::string request(const char* method, const std::string& path, const std::string& header,
                      const std::string& body = {}) const {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) throw std::runtime_error("connect");
    std::string out = std::string(method) + " " + path + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n" + header;
    if (!body.empty())
      out += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    out += "\r\n" + body;
    for (std::size_t sent = 0; sent < out.size();) {
      const ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, 0);
      if (n <= 0) throw std::runtime_error("send");
      sent += static_cast<std::size_t>(n);
    }
    std::string answer;
    char buf[65536];
    for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;) answer.append(buf, static_cast<std::size_t>(n));
    ::close(fd);
    return answer;
  }
  std::string get(const std::string& path, const std::string& header = std::string("Authorization: Bearer ") + kToken +
                                                                         "\r\n") const {
    return request("GET", path, header);
  }

  std::unique_ptr<SchoolService> service;
  quint16 port = 0;
  std::string teacherCookie;
};

Service& service() {
  static Service s;
  return s;
}

void Page(benchmark::State& state, const std::string& path, bool teacher) {
  Service& s = service();
  const std::string header = teacher ? "Cookie: " + s.teacherCookie + "\r\n"
                                     : std::string("Authorization: Bearer ") + kToken + "\r\n";
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string answer = s.get(path, header);
    if (answer.rfind("HTTP/1.1 200", 0) != 0) {
      state.SkipWithError(("not 200: " + answer.substr(0, 60)).c_str());
      return;
    }
    bytes = answer.size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["students"] = studentCount();
}

void FirstPage(benchmark::State& state) { Page(state, "/relatorio", false); }
void ClassPage(benchmark::State& state) { Page(state, "/relatorio?filial=BR123&turma=Turma%204", false); }
void TeacherPage(benchmark::State& state) { Page(state, "/relatorio", true); }
void NameSearch(benchmark::State& state) { Page(state, "/relatorio?nome=tiago%20nunes", false); }
void LatePage(benchmark::State& state) { Page(state, "/relatorio?pagina=2000", false); }
void WeekOrder(benchmark::State& state) { Page(state, "/relatorio?sort=semana&dir=desc", false); }

void EightAtOnce(benchmark::State& state) {
  Service& s = service();
  s.get("/relatorio");
  double growthMiB = 0;
  for (auto _ : state) {
    resetPeakRss();
    const long before = peakRssKiB();
    std::vector<std::future<std::size_t>> loads;
    for (int i = 0; i < 8; ++i)
      loads.push_back(std::async(std::launch::async, [&s, i] {
        return s.get(i % 2 ? "/relatorio?filial=BR123&turma=Turma%204" : "/relatorio").size();
      }));
    for (auto& l : loads) l.get();
    growthMiB = std::max(growthMiB, static_cast<double>(peakRssKiB() - before) / 1024.0);
  }
  state.counters["peak_growth_MiB"] = growthMiB;
}

BENCHMARK(FirstPage)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(ClassPage)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(TeacherPage)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(NameSearch)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(LatePage)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(WeekOrder)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(EightAtOnce)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
