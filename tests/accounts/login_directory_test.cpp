// The branch selection of the full login: the directory request, the three
// chained lists and the branch type.
#include <gtest/gtest.h>

#include "accounts/login_fixture.h"

namespace facets::testing {
namespace {

const std::vector<DirectoryRow> kRows = {
    {"SP", "São Paulo", "Moema", "Filial"},
    {"GO", "Goiânia", "Setor Bueno", "Franquia"},
    {"SP", "Sapucaia", "Centro", "ZUVO"},
    {"SP", "Águas de Lindóia", "Estância", "Filial"},
    {"AL", "Maceió", "Ponta Verde", "ZUVO"},
    {"SP", "São Paulo", "Vila Mariana", "Filial"},
    {"SP", "Campinas", "Cambuí", "Franquia"},
    {"SP", "São Paulo", "Moema", "Franquia"},      // the same unit again: this type wins
    {"SP", "São Paulo", "Água Branca", "Escola"},  // not a branch type
    {"SP", "São Paulo", "Ipiranga", ""},
    {"GO", "Goiânia", "Setor Bueno", "Filial"},
};

class LoginDirectoryTest : public LoginFixture {
 protected:
  void chooseUnit(const char* uf, const char* cidade, const char* unidade) {
    pick("DDUF", QString::fromUtf8(uf));
    pick("DDCidade", QString::fromUtf8(cidade));
    pick("DDUnidade", QString::fromUtf8(unidade));
  }
};

TEST_F(LoginDirectoryTest, TheDirectoryIsAskedForWhenTheBranchSelectionFirstShows) {
  EXPECT_FALSE(shown("Grp_Cidades"));
  EXPECT_FALSE(shown("Grp_Unidades"));
  EXPECT_FALSE(shown("OKButton"));
  EXPECT_TRUE(http.requests.empty());

  ASSERT_TRUE(tap(QStringLiteral("btn_branch")));  // left in flight
  ASSERT_EQ(http.requests.size(), 1u);
  EXPECT_EQ(http.requests[0].method, QStringLiteral("GET"));
  EXPECT_EQ(http.requests[0].url, directoryUrl());
  EXPECT_TRUE(shown("loading"));
  EXPECT_TRUE(shown("tela_inicial"));
  EXPECT_FALSE(shown("tela1"));
  step(0.5);
  EXPECT_TRUE(shown("loading"));

  const QByteArray body = directoryBody(kRows);
  http.requests[0].call->finish({}, body, 200);
  directoryArrives();
  EXPECT_FALSE(shown("loading"));
  EXPECT_TRUE(log.contains(QStringLiteral("Espera o request...")));
  EXPECT_TRUE(log.contains(QStringLiteral("WWW Ok!: ") + QString::fromUtf8(body)));
  EXPECT_EQ(entries("DDUF"), (QStringList{"Selecione uma UF", "AL", "GO", "SP", " "}));
  EXPECT_EQ(object("DDUF").selected(), 0);
  EXPECT_EQ(c->uf_array.size(), kRows.size());  // raw: sorted, not de-duplicated

  // Back to the places and in again: the directory held is kept.
  ASSERT_TRUE(tap(QStringLiteral("btn_volta")));
  EXPECT_TRUE(shown("tela1"));
  ASSERT_TRUE(tap(QStringLiteral("btn_branch")));
  frame();
  EXPECT_EQ(http.requests.size(), 1u);
  EXPECT_EQ(entries("DDUF").size(), 5);
}

TEST_F(LoginDirectoryTest, CitiesAndUnitsFollowTheChoiceInPortugueseOrder) {
  showBranches(directoryBody(kRows));
  pick("DDUF", "SP");
  EXPECT_TRUE(shown("Grp_Cidades"));
  EXPECT_FALSE(shown("Grp_Unidades"));
  EXPECT_EQ(entries("DDCidade"),
            (QStringList{"Selecione uma Cidade", "Águas de Lindóia", "Campinas", "São Paulo", "Sapucaia", " "}));
  EXPECT_TRUE(log.contains(QStringLiteral("LOAD CIDADES <<<<<<<<")));
  EXPECT_TRUE(log.contains(QStringLiteral("UF = SP")));
  EXPECT_TRUE(log.contains(QStringLiteral("Insere CIDADES ->>Águas de Lindóia")));
  EXPECT_EQ(log.count(QStringLiteral("Insere CIDADES ->>São Paulo")), 1);

  pick("DDCidade", "São Paulo");
  EXPECT_TRUE(shown("Grp_Unidades"));
  EXPECT_TRUE(log.contains(QStringLiteral("Cidade = São Paulo")));
  EXPECT_EQ(entries("DDUnidade"),
            (QStringList{"Selecione uma Unidade", "Água Branca", "Ipiranga", "Moema", "Vila Mariana", " "}));
  EXPECT_FALSE(shown("OKButton"));  // a first fill runs no handler
  pick("DDUnidade", "Moema");
  EXPECT_TRUE(shown("OKButton"));
  EXPECT_EQ(c->UF, "SP");
  EXPECT_EQ(c->Cidade, "São Paulo");
  EXPECT_EQ(c->Unidade, "Moema");
}

TEST_F(LoginDirectoryTest, AStateWithNoRowsGivesOnlyThePromptAndTheSpace) {
  showBranches(directoryBody(kRows));
  for (int entry : {4, 0}) {  // the space entry, then the prompt
    pick("DDUF", entry);
    EXPECT_EQ(entries("DDCidade"), (QStringList{"Selecione uma Cidade", " "}));
  }
}

TEST_F(LoginDirectoryTest, ASecondStateRefillsTheCitiesAndRunsTheirHandlerTwice) {
  showBranches(directoryBody(kRows));
  chooseUnit("SP", "Águas de Lindóia", "Estância");  // the first city: entry 1
  ASSERT_EQ(object("DDCidade").selected(), 1);
  log.lines.clear();

  pick("DDUF", "GO");
  EXPECT_EQ(entries("DDCidade"), (QStringList{"Selecione uma Cidade", "Goiânia", " "}));
  const QStringList cidades = log.lines.filter(QStringLiteral("Cidade = "));
  EXPECT_EQ(cidades, (QStringList{"Cidade = Goiânia", "Cidade = Selecione uma Cidade"}));
  EXPECT_EQ(object("DDCidade").selected(), 0);
  EXPECT_EQ(entries("DDUnidade"), (QStringList{"Selecione uma Unidade", " "}));
  EXPECT_TRUE(shown("OKButton"));
  EXPECT_EQ(c->Unidade, "Selecione uma Unidade");
}

TEST_F(LoginDirectoryTest, TheBranchTypeOpensItsEntryPanel) {
  struct Case {
    const char* uf;
    const char* cidade;
    const char* unidade;
    int subPanel;  // -1: not found
  };
  for (const Case& t : {
           Case{"SP", "São Paulo", "Vila Mariana", 0},  // Filial
           Case{"SP", "Sapucaia", "Centro", 1},         // ZUVO
           Case{"SP", "Campinas", "Cambuí", 1},         // Franquia
           Case{"SP", "São Paulo", "Moema", 1},         // Filial, then Franquia: the later row
           Case{"GO", "Goiânia", "Setor Bueno", 0},     // Franquia, then Filial
           Case{"SP", "São Paulo", "Água Branca", -1},  // "Escola"
           Case{"SP", "São Paulo", "Ipiranga", -1},     // empty type
       }) {
    SCOPED_TRACE(t.unidade);
    open(QStringLiteral("login"));
    c = stage->current()->component<login>();
    http.requests.clear();
    showBranches(directoryBody(kRows));
    chooseUnit(t.uf, t.cidade, t.unidade);
    log.lines.clear();
    ASSERT_TRUE(tap(QStringLiteral("OKButton")));
    EXPECT_TRUE(log.contains(QStringLiteral("Vamos buscar o TIPO!")));
    if (t.subPanel < 0) {
      EXPECT_EQ(message(), QStringLiteral("Erro ao encontrar sua filial"));
      EXPECT_TRUE(log.contains(QStringLiteral("Erro ao encontrar sua filial")));
      EXPECT_TRUE(shown("tela_inicial"));
      EXPECT_FALSE(shown("tela2"));
    } else {
      EXPECT_FALSE(shown("popUp_Box"));
      EXPECT_FALSE(shown("tela_inicial"));
      EXPECT_TRUE(shown("tela2"));
      EXPECT_EQ(object("tela2").child(0).shown(), t.subPanel == 0);
      EXPECT_EQ(object("tela2").child(1).shown(), t.subPanel == 1);
    }
  }
  // The last case matched one row, whose type is empty.
  EXPECT_EQ(log.lines.filter(QStringLiteral("ACHEI ==>")), QStringList{"ACHEI ==>"});
}

TEST_F(LoginDirectoryTest, ThePromptsFindNothingEvenAfterABranchWasFound) {
  showBranches(directoryBody(kRows));
  chooseUnit("SP", "São Paulo", "Moema");
  c->FindTipo();
  EXPECT_EQ(c->Filial, "Franquia");
  c->VoltaItens();
  EXPECT_TRUE(shown("tela_inicial"));
  EXPECT_EQ(object("DDUnidade").selectedText(), QStringLiteral("Moema"));  // as they were
  pick("DDUF", 0);
  c->FindTipo();
  EXPECT_EQ(c->Filial, "");
  EXPECT_EQ(message(), QStringLiteral("Erro ao encontrar sua filial"));
}

TEST_F(LoginDirectoryTest, BadRowsAreSkippedWithALogLine) {
  showBranches(R"([[1,2,3,4,5,"SP","Campinas","Centro","Filial"],[1,2,3,4,5,"RJ","Niterói","Icaraí"],)"
               R"([1,2,3,4,5,"MG",31,"Savassi","ZUVO"],[1,2,3,4,5,"BA","Salvador","Barra",{"tipo":"ZUVO"}]])");
  EXPECT_EQ(entries("DDUF"), (QStringList{"Selecione uma UF", "SP", " "}));
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>directory row 1 skipped: 8 values, fewer than nine")));
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>directory row 2 skipped: the value at position 6 is not text")));
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>directory row 3 skipped: the value at position 8 is not text")));
  EXPECT_FALSE(shown("loading"));
}

TEST_F(LoginDirectoryTest, AFailedRequestOrAnAnswerThatIsNoListFillsNothing) {
  struct Case {
    QString error;
    QByteArray body;
    QString logged;
  };
  for (const Case& t : {
           Case{QStringLiteral("Connection refused"), {}, QStringLiteral("WWW Error: Connection refused")},
           Case{{}, R"({"rows":[]})", QStringLiteral("<facets>the branch directory is not a JSON array")},
           Case{{}, "<html>Bad gateway</html>", QStringLiteral("<facets>the branch directory is not a JSON array")},
       }) {
    SCOPED_TRACE(t.logged.toStdString());
    open(QStringLiteral("login"));
    showBranches(t.body, t.error);
    EXPECT_TRUE(log.contains(t.logged));
    EXPECT_TRUE(entries("DDUF").isEmpty());
    EXPECT_TRUE(shown("loading"));  // left as it is
    EXPECT_FALSE(shown("popUp_Box"));
    EXPECT_TRUE(shown("btn_volta"));  // the way back stays above the veil
  }
}

TEST_F(LoginDirectoryTest, TheListsTakeTouchAndKeyboard) {
  showBranches(directoryBody(kRows));
  // Typing the start of an entry picks it, accents aside.
  Node uf = object("DDUF");
  uf.focus();
  typeKeys(QStringLiteral("g"));
  EXPECT_EQ(uf.selectedText(), QStringLiteral("GO"));
  EXPECT_EQ(entries("DDCidade"), (QStringList{"Selecione uma Cidade", "Goiânia", " "}));
  QTest::keyClick(window.get(), Qt::Key_Down);
  EXPECT_EQ(uf.selectedText(), QStringLiteral("SP"));
  EXPECT_TRUE(log.contains(QStringLiteral("UF = SP")));

  Node cidade = object("DDCidade");
  cidade.focus();
  typeKeys(QStringLiteral("sao p"));
  EXPECT_EQ(cidade.selectedText(), QStringLiteral("São Paulo"));

  // A tap opens the list; a tap on an entry picks it.
  ASSERT_TRUE(tap(QStringLiteral("DDUnidade")));
  auto* popup = object("DDUnidade").property("popup").value<QObject*>();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->property("visible").toBool());
  QTest::keyClick(window.get(), Qt::Key_Down);
  QTest::keyClick(window.get(), Qt::Key_Return);
  EXPECT_FALSE(popup->property("visible").toBool());
  EXPECT_EQ(object("DDUnidade").selected(), 1);
  EXPECT_EQ(c->Unidade, "Água Branca");
}

}  // namespace
}  // namespace facets::testing
