#!/usr/bin/env python3
"""Writes directory.json, the branch directory the service is seeded with.

Rows: [id, unit code, street address, postal code, phone, state, city, unit,
branch type, unit e-mail]. The app reads positions 5 to 8 only. The output
also holds, on purpose, a few rows that share state, city and unit with a
different branch type, and a few incomplete rows (too short, or not text at
positions 5 to 8). Deterministic: run it again and the file does not change.

    python3 server/seed/make_directory.py > server/seed/directory.json
"""
import json
import random
import sys
import unicodedata

# State -> (area code, [(city, number of units)]). The capital comes first.
STATES = {
    "AC": (68, [("Rio Branco", 4), ("Cruzeiro do Sul", 1)]),
    "AL": (82, [("Maceió", 8), ("Arapiraca", 2), ("Palmeira dos Índios", 1)]),
    "AM": (92, [("Manaus", 10), ("Parintins", 1), ("Itacoatiara", 1)]),
    "AP": (96, [("Macapá", 3), ("Santana", 1)]),
    "BA": (71, [("Salvador", 16), ("Feira de Santana", 4), ("Vitória da Conquista", 3),
                ("Ilhéus", 2), ("Itabuna", 2), ("Juazeiro", 1)]),
    "CE": (85, [("Fortaleza", 14), ("Juazeiro do Norte", 3), ("Sobral", 2), ("Caucaia", 2)]),
    "DF": (61, [("Brasília", 12), ("Taguatinga", 4), ("Ceilândia", 3), ("Águas Claras", 3)]),
    "ES": (27, [("Vitória", 6), ("Vila Velha", 4), ("Serra", 3), ("Cariacica", 2)]),
    "GO": (62, [("Goiânia", 14), ("Aparecida de Goiânia", 4), ("Anápolis", 3),
                ("Rio Verde", 2), ("Luziânia", 1)]),
    "MA": (98, [("São Luís", 8), ("Imperatriz", 3), ("Timon", 1)]),
    "MG": (31, [("Belo Horizonte", 18), ("Uberlândia", 6), ("Contagem", 4), ("Juiz de Fora", 4),
                ("Betim", 3), ("Montes Claros", 3), ("Ipatinga", 2), ("Poços de Caldas", 2)]),
    "MS": (67, [("Campo Grande", 8), ("Dourados", 3), ("Três Lagoas", 2)]),
    "MT": (65, [("Cuiabá", 8), ("Várzea Grande", 3), ("Rondonópolis", 2), ("Sinop", 2)]),
    "PA": (91, [("Belém", 10), ("Ananindeua", 3), ("Santarém", 2), ("Marabá", 2)]),
    "PB": (83, [("João Pessoa", 8), ("Campina Grande", 4), ("Patos", 1)]),
    "PE": (81, [("Recife", 14), ("Jaboatão dos Guararapes", 4), ("Olinda", 3), ("Caruaru", 3),
                ("Petrolina", 2)]),
    "PI": (86, [("Teresina", 8), ("Parnaíba", 2)]),
    "PR": (41, [("Curitiba", 16), ("Londrina", 5), ("Maringá", 5), ("Ponta Grossa", 3),
                ("Cascavel", 3), ("Foz do Iguaçu", 2)]),
    "RJ": (21, [("Rio de Janeiro", 20), ("Niterói", 5), ("São Gonçalo", 4), ("Duque de Caxias", 3),
                ("Nova Iguaçu", 3), ("Petrópolis", 2), ("Volta Redonda", 2)]),
    "RN": (84, [("Natal", 8), ("Mossoró", 3), ("Parnamirim", 2)]),
    "RO": (69, [("Porto Velho", 4), ("Ji-Paraná", 2)]),
    "RR": (95, [("Boa Vista", 3)]),
    "RS": (51, [("Porto Alegre", 16), ("Caxias do Sul", 5), ("Pelotas", 3), ("Canoas", 3),
                ("Santa Maria", 3), ("Gravataí", 2), ("Novo Hamburgo", 2)]),
    "SC": (48, [("Florianópolis", 8), ("Joinville", 5), ("Blumenau", 4), ("São José", 3),
                ("Chapecó", 2), ("Criciúma", 2), ("Itajaí", 2)]),
    "SE": (79, [("Aracaju", 6), ("Nossa Senhora do Socorro", 1)]),
    "SP": (11, [("São Paulo", 30), ("Campinas", 8), ("Guarulhos", 5), ("Santo André", 4),
                ("São Bernardo do Campo", 4), ("Osasco", 3), ("Ribeirão Preto", 5),
                ("Sorocaba", 4), ("São José dos Campos", 4), ("Santos", 4), ("Jundiaí", 3),
                ("Piracicaba", 2), ("Bauru", 2), ("São José do Rio Preto", 3), ("Mogi das Cruzes", 2)]),
    "TO": (63, [("Palmas", 4), ("Araguaína", 2)]),
}

# Neighbourhoods of some cities; the others draw from the common list.
NEIGHBOURHOODS = {
    "São Paulo": ["Moema", "Tatuapé", "Pinheiros", "Santana", "Vila Mariana", "Itaim Bibi",
                  "Mooca", "Butantã", "Lapa", "Perdizes", "Ipiranga", "Saúde", "Jabaquara",
                  "Penha", "Vila Prudente", "Água Branca", "Brooklin", "Morumbi",
                  "Campo Belo", "Aclimação", "Jardim Paulista", "Higienópolis", "Casa Verde",
                  "Freguesia do Ó", "Tucuruvi", "Itaquera", "Vila Madalena", "Consolação",
                  "Belém", "Cambuci"],
    "Rio de Janeiro": ["Copacabana", "Tijuca", "Barra da Tijuca", "Botafogo", "Méier",
                       "Ipanema", "Leblon", "Flamengo", "Laranjeiras", "Recreio",
                       "Jacarepaguá", "Campo Grande", "Madureira", "Vila Isabel", "Grajaú",
                       "Ilha do Governador", "Centro", "Catete", "Penha", "Bangu"],
    "Belo Horizonte": ["Savassi", "Pampulha", "Buritis", "Funcionários", "Lourdes", "Sion",
                       "Castelo", "Santa Efigênia", "Barreiro", "Venda Nova", "Prado",
                       "Floresta", "Cidade Nova", "Serra", "Gutierrez", "Santo Antônio",
                       "Ouro Preto", "Padre Eustáquio"],
    "Goiânia": ["Setor Bueno", "Setor Marista", "Setor Oeste", "Jardim Goiás", "Setor Sul",
                "Campinas", "Jardim América", "Setor Coimbra", "Parque Amazônia",
                "Setor Pedro Ludovico", "Vila Nova", "Setor Universitário", "Nova Suíça",
                "Alto da Glória"],
    "Maceió": ["Ponta Verde", "Pajuçara", "Jatiúca", "Farol", "Serraria", "Gruta de Lourdes",
               "Cruz das Almas", "Tabuleiro do Martins"],
    "Curitiba": ["Batel", "Água Verde", "Bigorrilho", "Portão", "Boqueirão", "Cabral",
                 "Santa Felicidade", "Juvevê", "Centro Cívico", "Cajuru", "Bacacheri",
                 "Hauer", "Xaxim", "Pinheirinho", "Ecoville", "Alto da XV"],
    "Porto Alegre": ["Moinhos de Vento", "Menino Deus", "Petrópolis", "Bela Vista",
                     "Cidade Baixa", "Tristeza", "Zona Norte", "Cristal", "Partenon",
                     "Sarandi", "Higienópolis", "Rio Branco", "Jardim Botânico", "Ipanema",
                     "Cavalhada", "Três Figueiras"],
    "Recife": ["Boa Viagem", "Casa Forte", "Graças", "Espinheiro", "Madalena", "Aflitos",
               "Torre", "Pina", "Derby", "Várzea", "Imbiribeira", "Casa Amarela",
               "Parnamirim", "Tamarineira"],
    "Salvador": ["Barra", "Pituba", "Itaigara", "Caminho das Árvores", "Rio Vermelho",
                 "Graça", "Imbuí", "Stiep", "Brotas", "Itapuã", "Cabula", "Ondina",
                 "Vitória", "Costa Azul", "Patamares", "Paralela"],
    "Fortaleza": ["Aldeota", "Meireles", "Cocó", "Papicu", "Fátima", "Benfica",
                  "Messejana", "Parquelândia", "Dionísio Torres", "Varjota", "Montese",
                  "Cambeba", "Edson Queiroz", "Praia de Iracema"],
    "Brasília": ["Asa Sul", "Asa Norte", "Lago Sul", "Lago Norte", "Sudoeste", "Noroeste",
                 "Cruzeiro", "Guará", "Octogonal", "Park Way", "Jardim Botânico",
                 "Vila Planalto"],
}
COMMON = ["Centro", "Jardim América", "Boa Vista", "Santa Mônica", "Vila Nova", "São José",
          "Jardim Europa", "Cidade Jardim", "Alto da Boa Vista", "Bela Vista", "Santa Cruz",
          "Nossa Senhora das Graças", "Jardim Paraíso", "Vila Operária", "São Cristóvão",
          "Parque das Nações", "Jardim Botânico", "Vila Rica", "Cidade Universitária",
          "Jardim Atlântico"]
STREETS = ["Rua das Flores", "Avenida Brasil", "Rua XV de Novembro", "Avenida Getúlio Vargas",
           "Rua Sete de Setembro", "Avenida Independência", "Rua Tiradentes",
           "Avenida Santos Dumont", "Rua Dom Pedro II", "Rua Marechal Deodoro",
           "Avenida Presidente Vargas", "Rua São João", "Avenida Paulista", "Rua da Bahia",
           "Avenida Afonso Pena", "Rua Barão do Rio Branco"]
TYPES = ["Filial"] * 8 + ["Franquia"] * 9 + ["ZUVO"] * 3


def slug(text):
    plain = unicodedata.normalize("NFKD", text).encode("ascii", "ignore").decode()
    return "".join(c for c in plain.lower() if c.isalnum())


def main():
    rng = random.Random(20240601)
    rows = []

    def add(uf, city, unit, kind, area):
        n = len(rows) + 1
        code = f"{uf}{n:04d}"
        street = f"{rng.choice(STREETS)}, {rng.randint(10, 2999)}"
        cep = f"{rng.randint(10000, 99999):05d}-{rng.randint(0, 999):03d}"
        phone = f"({area}) {rng.randint(3000, 3999)}-{rng.randint(0, 9999):04d}"
        mail = f"{slug(city)}.{slug(unit)}@escola.example"
        rows.append([n, code, street, cep, phone, uf, city, unit, kind, mail])

    for uf, (area, cities) in STATES.items():
        for city, count in cities:
            names = NEIGHBOURHOODS.get(city, COMMON)
            for unit in rng.sample(names, count):
                add(uf, city, unit, rng.choice(TYPES), area)

    # Units listed twice with another branch type: the later row is the one
    # that counts.
    for uf, city, unit, kind in [("SP", "São Paulo", "Moema", "ZUVO"),
                                 ("GO", "Goiânia", "Setor Bueno", "Filial"),
                                 ("AL", "Maceió", "Ponta Verde", "Franquia"),
                                 ("RJ", "Niterói", "Centro", "Filial")]:
        if not any(r[5:8] == [uf, city, unit] for r in rows):
            add(uf, city, unit, "Filial" if kind != "Filial" else "Franquia", STATES[uf][0])
        add(uf, city, unit, kind, STATES[uf][0])

    # Rows the app must skip or cope with.
    n = len(rows)
    rows += [
        [n + 1, "MG9001", "Rua da Bahia, 1148", "30160-011", "(31) 3222-0000", "MG",
         "Belo Horizonte"],
        [n + 2, "PR9002", "Rua XV de Novembro, 700", "80020-310", "(41) 3322-0000", "PR",
         "Curitiba", "Batel"],
        [n + 3, "BA9003", "Avenida Sete de Setembro, 10", "40060-001", "(71) 3333-0000", "BA",
         None, "Barra", "Filial", "barra@escola.example"],
        [n + 4, "SP9004", "Avenida Paulista, 1000", "01310-100", "(11) 3000-0000", 35,
         "São Paulo", "Paulista", "Franquia", "paulista@escola.example"],
        [n + 5, "CE9005", "Avenida Beira Mar, 500", "60165-121", "(85) 3000-0000", "CE",
         "Fortaleza", "Mucuripe", {"tipo": "Filial"}, "mucuripe@escola.example"],
        [n + 6, "PE9006", "Rua da Aurora, 300", "50050-000", "(81) 3000-0000", "PE", "Recife",
         "Santo Amaro", "", "santoamaro@escola.example"],
        [n + 7, "RS9007", "Rua dos Andradas, 1234", "90020-008", "(51) 3000-0000", "RS",
         "Porto Alegre", "Centro Histórico", "Parceira", "centro@escola.example"],
    ]
    # One row a line, so a change to the file reads well in a diff.
    lines = [json.dumps(r, ensure_ascii=False, separators=(",", ":")) for r in rows]
    sys.stdout.write("[\n" + ",\n".join(lines) + "\n]\n")


if __name__ == "__main__":
    main()
