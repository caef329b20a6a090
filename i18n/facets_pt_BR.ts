<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AR</name>
    <message>
        <source>Pippa&apos;s Week</source>
        <translation>A semana da Pippa</translation>
    </message>
    <message>
        <source>Tap a day&apos;s sign to see what Pippa does. On Friday, tap the board and move the pieces!</source>
        <translation>Toque na placa de um dia para ver o que a Pippa faz. Na sexta-feira, toque no tabuleiro e mova as peças!</translation>
        <extra-spoken>instruction</extra-spoken>
    </message>
    <message>
        <source>Pippa does something new every day. Tap the days and watch her play!</source>
        <translation>A Pippa faz uma coisa nova todo dia. Toque nos dias e veja ela brincar!</translation>
        <extra-spoken>instruction</extra-spoken>
    </message>
</context>
<context>
    <name>AR-menu</name>
    <message>
        <source>Magic 3D</source>
        <translation>3D mágico</translation>
    </message>
    <message>
        <source>Tap, watch and play!</source>
        <translation>Toque, olhe e brinque!</translation>
    </message>
    <message>
        <source>Pippa&apos;s Week</source>
        <translation>A semana da Pippa</translation>
    </message>
    <message>
        <source>Football, dishes, chess… tap the days!</source>
        <translation>Futebol, louça, xadrez… toque nos dias!</translation>
    </message>
    <message>
        <source>Flying School Things</source>
        <translation>Coisas da escola voando</translation>
    </message>
    <message>
        <source>Catch the pencils and books as they fly!</source>
        <translation>Pegue os lápis e os livros enquanto voam!</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Voltar ao menu principal</translation>
    </message>
</context>
<context>
    <name>AR2</name>
    <message>
        <source>What can you see?</source>
        <translation>O que você está vendo?</translation>
    </message>
    <message>
        <source>Even more school things!</source>
        <translation>Mais coisas da escola!</translation>
    </message>
    <message>
        <source>Flying School Things</source>
        <translation>Coisas da escola voando</translation>
    </message>
    <message>
        <source>Pencils, books and rulers are flying around! Tap one to see its name.</source>
        <translation>Lápis, livros e réguas estão voando! Toque em um para ver o nome dele.</translation>
        <extra-spoken>instruction</extra-spoken>
    </message>
</context>
<context>
    <name>ActivityBar</name>
    <message>
        <source>The other activity</source>
        <translation>A outra atividade</translation>
    </message>
</context>
<context>
    <name>AddItemForm</name>
    <message>
        <source>A word of my own</source>
        <translation>Uma palavra minha</translation>
    </message>
    <message>
        <source>That picture could not be used. Try another one!</source>
        <translation>Não deu para usar essa imagem. Tente outra!</translation>
    </message>
    <message>
        <source>No picture yet</source>
        <translation>Ainda sem imagem</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>Escolher uma imagem</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>A palavra</translation>
    </message>
    <message>
        <source>Type the word</source>
        <translation>Digite a palavra</translation>
    </message>
    <message>
        <source>My voice</source>
        <translation>Minha voz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>Tap to record yourself saying the word.</source>
        <translation>Toque para gravar a palavra.</translation>
    </message>
    <message>
        <source>You are exploring without a profile, so your own words cannot be kept. Choose your profile or sign in on the first screen, then add your words!</source>
        <translation>Você está explorando sem um perfil, então suas palavras não podem ser guardadas. Escolha seu perfil ou entre na primeira tela e depois adicione suas palavras!</translation>
    </message>
    <message>
        <source>Choose a picture first</source>
        <translation>Escolha uma imagem primeiro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <translation>Segundos restantes: %1</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>BoardPage</name>
    <message>
        <source>Listen to %1</source>
        <translation>Ouvir %1</translation>
    </message>
</context>
<context>
    <name>BoardTile</name>
    <message>
        <source>Add a word</source>
        <translation>Adicionar palavra</translation>
    </message>
</context>
<context>
    <name>Celebration</name>
    <message>
        <source>You did the whole lesson!</source>
        <translation>Você fez a lição inteira!</translation>
    </message>
    <message>
        <source>All four stamps are in your passport! 🌍</source>
        <translation>Os quatro selos estão no seu passaporte! 🌍</translation>
    </message>
</context>
<context>
    <name>CheckpointButton</name>
    <message>
        <source>Checkpoint %1</source>
        <translation>Checkpoint %1</translation>
    </message>
    <message>
        <source>Checkpoint</source>
        <translation>Checkpoint</translation>
    </message>
</context>
<context>
    <name>FunctionsClass</name>
    <message>
        <source>Choose your profile first: without one there is no progress to send or fetch.</source>
        <translation>Escolha seu perfil primeiro: sem um perfil não há progresso para enviar ou buscar.</translation>
    </message>
    <message>
        <source>There is no room left on this device; your progress is kept as it was</source>
        <translation>Não há mais espaço neste aparelho; seu progresso ficou como estava</translation>
    </message>
</context>
<context>
    <name>GalleryPicker</name>
    <message>
        <source>Choose a picture</source>
        <translation>Escolher uma imagem</translation>
    </message>
</context>
<context>
    <name>HelpPop</name>
    <message>
        <source>Got it!</source>
        <translation>Entendi!</translation>
    </message>
</context>
<context>
    <name>IconButton</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Magic worlds</source>
        <translation>Mundos mágicos</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ouvir</translation>
    </message>
</context>
<context>
    <name>IntroPanel</name>
    <message>
        <source>Let&apos;s go!</source>
        <translation>Vamos lá!</translation>
    </message>
</context>
<context>
    <name>LessonStamp</name>
    <message>
        <source>Part %1</source>
        <translation>Parte %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PartA</name>
    <message>
        <source>Part A · Amira&apos;s day</source>
        <translation>Parte A · O dia da Amira</translation>
    </message>
    <message>
        <source>Turn on the sentences that are true!</source>
        <translation>Ligue as frases verdadeiras!</translation>
        <extra-spoken>instruction</extra-spoken>
    </message>
    <message>
        <source>Words</source>
        <translation>Palavras</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Conferir</translation>
    </message>
</context>
<context>
    <name>PartB</name>
    <message>
        <source>%1 of %2 found</source>
        <translation>Achei %1 de %2</translation>
    </message>
    <message>
        <source>Part B · At school</source>
        <translation>Parte B · Na escola</translation>
    </message>
    <message>
        <source>Find the school things!</source>
        <translation>Ache as coisas da escola!</translation>
    </message>
    <message>
        <source>Part B · Find the school things</source>
        <translation>Parte B · Ache as coisas da escola</translation>
    </message>
    <message>
        <source>Which things do children use at school? Tap all of them!</source>
        <translation>Que coisas as crianças usam na escola? Toque em todas!</translation>
        <extra-spoken>instruction</extra-spoken>
    </message>
    <message>
        <source>Watch again</source>
        <translation>Ver de novo</translation>
    </message>
</context>
<context>
    <name>PartC</name>
    <message>
        <source>Part C · Green School</source>
        <translation>Parte C · Green School</translation>
    </message>
    <message>
        <source>Turn on the sentences that are true!</source>
        <translation>Ligue as frases verdadeiras!</translation>
        <extra-spoken>instruction</extra-spoken>
    </message>
    <message>
        <source>Words</source>
        <translation>Palavras</translation>
    </message>
    <message>
        <source>Part C · A day at Green School</source>
        <translation>Parte C · Um dia na Green School</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Conferir</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Ler mais</translation>
    </message>
    <message>
        <source>Back to the stamps</source>
        <translation>Voltar aos selos</translation>
    </message>
</context>
<context>
    <name>PartCard</name>
    <message>
        <source>Part %1</source>
        <translation>Parte %1</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Vamos!</translation>
    </message>
</context>
<context>
    <name>PartD</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>All three fit! Well done! 🎉</source>
        <translation>As três combinam! Muito bem! 🎉</translation>
    </message>
    <message>
        <source>You did the whole lesson! All four stamps are yours! 🌍</source>
        <translation>Você fez a lição inteira! Os quatro selos são seus! 🌍</translation>
    </message>
    <message>
        <source>Part D · What do you do at school?</source>
        <translation>Parte D · O que você faz na escola?</translation>
    </message>
    <message>
        <source>Drag a word to each picture!</source>
        <translation>Arraste uma palavra para cada imagem!</translation>
        <extra-spoken>instruction</extra-spoken>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Part D · Omar&apos;s story (1/4)</source>
        <translation>Parte D · A história do Omar (1/4)</translation>
    </message>
    <message>
        <source>Part D · Omar&apos;s story (2/4)</source>
        <translation>Parte D · A história do Omar (2/4)</translation>
    </message>
    <message>
        <source>Part D · Omar&apos;s story (3/4)</source>
        <translation>Parte D · A história do Omar (3/4)</translation>
    </message>
    <message>
        <source>Part D · Omar&apos;s story (4/4)</source>
        <translation>Parte D · A história do Omar (4/4)</translation>
    </message>
    <message>
        <source>You finished the story!</source>
        <translation>Você terminou a história!</translation>
    </message>
    <message>
        <source>Back to the stamps</source>
        <translation>Voltar aos selos</translation>
    </message>
</context>
<context>
    <name>PictureView</name>
    <message>
        <source>picture unavailable</source>
        <translation>imagem indisponível</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your progress on this device will be replaced by the one saved at school</source>
        <translation>Seu progresso neste aparelho será trocado pelo que está salvo na escola</translation>
    </message>
</context>
<context>
    <name>SpeakButton</name>
    <message>
        <source>Listen</source>
        <translation>Ouvir</translation>
    </message>
</context>
<context>
    <name>StampBoard</name>
    <message>
        <source>Window to the World</source>
        <translation>Janela para o mundo</translation>
    </message>
    <message>
        <source>Amira&apos;s day</source>
        <translation>O dia da Amira</translation>
    </message>
    <message>
        <source>At school</source>
        <translation>Na escola</translation>
    </message>
    <message>
        <source>Green School</source>
        <translation>Green School</translation>
    </message>
    <message>
        <source>Omar&apos;s story</source>
        <translation>A história do Omar</translation>
    </message>
    <message>
        <source>Me and my world</source>
        <translation>Eu e o meu mundo</translation>
    </message>
    <message>
        <source>My photo</source>
        <translation>Minha foto</translation>
    </message>
    <message>
        <source>School tour 360°</source>
        <translation>Passeio pela escola 360°</translation>
    </message>
    <message>
        <source>Children&apos;s pictures</source>
        <translation>Desenhos das crianças</translation>
    </message>
    <message>
        <source>Life in the camp</source>
        <translation>A vida no acampamento</translation>
    </message>
    <message>
        <source>A day with Amal</source>
        <translation>Um dia com a Amal</translation>
    </message>
    <message>
        <source>Open a part and win its stamp!</source>
        <translation>Abra uma parte e ganhe o selo dela!</translation>
        <extra-spoken>instruction</extra-spoken>
    </message>
</context>
<context>
    <name>WeekParty</name>
    <message>
        <source>You saw Pippa&apos;s whole week!</source>
        <translation>Você viu a semana inteira da Pippa!</translation>
    </message>
    <message>
        <source>Monday, Tuesday, Thursday, Friday and Sunday: you tapped every day.</source>
        <translation>Segunda, terça, quinta, sexta e domingo: você tocou em todos os dias.</translation>
    </message>
    <message>
        <source>Hooray!</source>
        <translation>Oba!</translation>
    </message>
</context>
<context>
    <name>checkpoints</name>
    <message>
        <source>Checkpoints</source>
        <translation>Checkpoints</translation>
    </message>
    <message>
        <source>Show what you know! Each checkpoint opens in the browser.</source>
        <translation>Mostre o que você sabe! Cada checkpoint abre no navegador.</translation>
    </message>
</context>
<context>
    <name>classroomObjects</name>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Back to the cards</source>
        <translation>Voltar aos cartões</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>One by one</source>
        <translation>Uma por uma</translation>
    </message>
    <message>
        <source>All the words</source>
        <translation>Todas as palavras</translation>
    </message>
    <message>
        <source>Add a word</source>
        <translation>Adicionar palavra</translation>
    </message>
</context>
<context>
    <name>classroomObjs</name>
    <message>
        <source>No microphone was found, so nothing was recorded.</source>
        <translation>Nenhum microfone foi encontrado, então nada foi gravado.</translation>
    </message>
    <message>
        <source>The microphone is not allowed, so nothing was recorded. Allow it in the device&apos;s settings to record your voice.</source>
        <translation>O microfone não está permitido, então nada foi gravado. Permita o microfone nas configurações do aparelho para gravar sua voz.</translation>
    </message>
    <message>
        <source>Recording... Tap to stop</source>
        <translation>Gravando... Toque para parar</translation>
    </message>
</context>
<context>
    <name>facets::FunctionsClass</name>
    <message>
        <source>Your progress is saved at school ✓</source>
        <translation>Seu progresso está salvo na escola ✓</translation>
    </message>
    <message>
        <source>Your progress from school is back ✓</source>
        <translation>Seu progresso da escola voltou ✓</translation>
    </message>
</context>
<context>
    <name>facets::myprogress</name>
    <message>
        <source>Card %1</source>
        <translation>Cartão %1</translation>
    </message>
</context>
<context>
    <name>intro</name>
    <message>
        <source>Learn English, one facet at a time!</source>
        <translation>Aprenda inglês, uma faceta de cada vez!</translation>
    </message>
</context>
<context>
    <name>login</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Where do you study?</source>
        <translation>Onde você estuda?</translation>
    </message>
    <message>
        <source>Find my school</source>
        <translation>Achar minha escola</translation>
    </message>
    <message>
        <source>I have a Novus account</source>
        <translation>Tenho uma conta Novus</translation>
    </message>
    <message>
        <source>Find your school</source>
        <translation>Ache sua escola</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>School</source>
        <translation>Escola</translation>
    </message>
    <message>
        <source>That&apos;s my school!</source>
        <translation>Essa é a minha escola!</translation>
    </message>
    <message>
        <source>Welcome to your school! Type the e-mail you use with us, and we will keep your progress safe.</source>
        <translation>Boas-vindas à sua escola! Digite o e-mail que você usa com a gente, e vamos guardar seu progresso.</translation>
    </message>
    <message>
        <source>Your school is one of our partners. Type your e-mail, or use your Novus account if you have one.</source>
        <translation>Sua escola é uma das nossas parceiras. Digite seu e-mail ou use sua conta Novus, se tiver uma.</translation>
    </message>
    <message>
        <source>Use Novus</source>
        <translation>Usar Novus</translation>
    </message>
    <message>
        <source>Your e-mail</source>
        <translation>Seu e-mail</translation>
    </message>
    <message>
        <source>Let&apos;s go!</source>
        <translation>Vamos lá!</translation>
    </message>
    <message>
        <source>Tell us where you study, then type your e-mail. Your e-mail keeps your words, stamps and progress on this device, so you can carry on next time.</source>
        <translation>Conte onde você estuda e depois digite seu e-mail. Seu e-mail guarda suas palavras, selos e progresso neste aparelho, para você continuar da próxima vez.</translation>
    </message>
    <message>
        <source>Your e-mail cannot have / or \ in it. Please check it and try again.</source>
        <translation>Seu e-mail não pode ter / ou \. Confira e tente de novo.</translation>
    </message>
    <message>
        <source>My school</source>
        <translation>Minha escola</translation>
    </message>
    <message>
        <source>Kids club</source>
        <translation>Clube infantil</translation>
    </message>
    <message>
        <source>Online class</source>
        <translation>Aula on-line</translation>
    </message>
    <message>
        <source>Summer camp</source>
        <translation>Colônia de férias</translation>
    </message>
    <message>
        <source>At home</source>
        <translation>Em casa</translation>
    </message>
    <message>
        <source>Partner school</source>
        <translation>Escola parceira</translation>
    </message>
</context>
<context>
    <name>login_intro</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Sign in with Novus</source>
        <translation>Entrar com a Novus</translation>
    </message>
    <message>
        <source>Do you learn on Novus? Sign in with your Novus name and carry on where you left off.</source>
        <translation>Você estuda na Novus? Entre com seu nome Novus e continue de onde parou.</translation>
    </message>
    <message>
        <source>Yes, I have one</source>
        <translation>Sim, tenho</translation>
    </message>
    <message>
        <source>Find my school</source>
        <translation>Achar minha escola</translation>
    </message>
    <message>
        <source>Your Novus name</source>
        <translation>Seu nome Novus</translation>
    </message>
    <message>
        <source>Type the first part of your Novus e-mail.</source>
        <translation>Digite a primeira parte do seu e-mail Novus.</translation>
    </message>
    <message>
        <source>your.name</source>
        <translation>seu.nome</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Your Novus name is the part of your Novus e-mail before the @ sign. We add %1 for you.</source>
        <translation>Seu nome Novus é a parte do seu e-mail Novus antes do @. Nós colocamos %1 para você.</translation>
    </message>
    <message>
        <source>Your Novus name cannot have / or \ in it. Please check it and try again.</source>
        <translation>Seu nome Novus não pode ter / ou \. Confira e tente de novo.</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>What shall we do today?</source>
        <translation>O que vamos fazer hoje?</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>My Vocabulary</source>
        <translation>Meu vocabulário</translation>
    </message>
    <message>
        <source>Window to the World</source>
        <translation>Janela para o mundo</translation>
    </message>
    <message>
        <source>Magic 3D</source>
        <translation>3D mágico</translation>
    </message>
    <message>
        <source>Checkpoints</source>
        <translation>Checkpoints</translation>
    </message>
    <message>
        <source>My progress</source>
        <translation>Meu progresso</translation>
    </message>
</context>
<context>
    <name>my_progress</name>
    <message>
        <source>My progress</source>
        <translation>Meu progresso</translation>
    </message>
    <message>
        <source>Window to the World</source>
        <translation>Janela para o mundo</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>My Vocabulary</source>
        <translation>Meu vocabulário</translation>
    </message>
    <message>
        <source>Open a card to earn stars!</source>
        <translation>Abra um cartão para ganhar estrelas!</translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) opened</source>
        <translation>
            <numerusform>%n cartão aberto</numerusform>
            <numerusform>%n cartões abertos</numerusform>
        </translation>
    </message>
    <message>
        <source>Magic 3D</source>
        <translation>3D mágico</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 de %2 feitas</translation>
    </message>
    <message>
        <source>Checkpoints</source>
        <translation>Checkpoints</translation>
    </message>
    <message>
        <source>%1 of %2 opened</source>
        <translation>%1 de %2 abertos</translation>
    </message>
</context>
<context>
    <name>myvocabulary</name>
    <message>
        <source>My Vocabulary</source>
        <translation>Meu vocabulário</translation>
    </message>
    <message>
        <source>Pick a card and learn its words!</source>
        <translation>Escolha um cartão e aprenda as palavras!</translation>
    </message>
    <message>
        <source>More cards</source>
        <translation>Mais cartões</translation>
    </message>
</context>
<context>
    <name>placeholder</name>
    <message>
        <source>Window to the World</source>
        <translation>Janela para o mundo</translation>
    </message>
    <message>
        <source>Magic worlds</source>
        <translation>Mundos mágicos</translation>
    </message>
    <message>
        <source>Something new</source>
        <translation>Uma novidade</translation>
    </message>
    <message>
        <source>This part of the app is coming soon. 🚧</source>
        <translation>Esta parte do app vem logo. 🚧</translation>
    </message>
</context>
<context>
    <name>select_users</name>
    <message>
        <source>Who is learning today?</source>
        <translation>Quem vai aprender hoje?</translation>
    </message>
    <message>
        <source>More children</source>
        <translation>Mais crianças</translation>
    </message>
    <message>
        <source>No one has signed in on this device yet.
Tap “I&apos;m new here” to start!</source>
        <translation>Ninguém entrou neste aparelho ainda.
Toque em “Sou novo aqui” para começar!</translation>
    </message>
    <message>
        <source>I&apos;m new here</source>
        <translation>Sou novo aqui</translation>
    </message>
    <message>
        <source>Just explore</source>
        <translation>Só explorar</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Like the device</source>
        <translation>Do aparelho</translation>
    </message>
    <message>
        <source>You are exploring without a profile. To keep your words and progress, choose your profile or sign in on the first screen.</source>
        <translation>Você está explorando sem um perfil. Para guardar suas palavras e seu progresso, escolha seu perfil ou entre na primeira tela.</translation>
    </message>
    <message>
        <source>Your progress at school</source>
        <translation>Seu progresso na escola</translation>
    </message>
    <message>
        <source>Send my progress</source>
        <translation>Enviar meu progresso</translation>
    </message>
    <message>
        <source>Get my progress back</source>
        <translation>Recuperar meu progresso</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Choose a profile</source>
        <translation>Escolher um perfil</translation>
    </message>
    <message>
        <source>Delete my profile</source>
        <translation>Apagar meu perfil</translation>
    </message>
    <message>
        <source>Yes, delete</source>
        <translation>Sim, apagar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Trocar</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
</context>
<context>
    <name>web</name>
    <message>
        <source>Não foi possível confirmar que este é o servidor da escola: o certificado dele não é de confiança neste aparelho. Avise o responsável pela informática da escola.</source>
        <translation>Não foi possível confirmar que este é o servidor da escola: o certificado dele não é de confiança neste aparelho. Avise o responsável pela informática da escola.</translation>
    </message>
</context>
<context>
    <name>windowtotheworld</name>
    <message>
        <source>Try again</source>
        <translation>Tente de novo</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Muito bem!</translation>
    </message>
    <message>
        <source>You won a stamp for your passport!</source>
        <translation>Você ganhou um selo para o seu passaporte!</translation>
    </message>
    <message>
        <source>Back to the stamps</source>
        <translation>Voltar aos selos</translation>
    </message>
    <message>
        <source>Great reading!</source>
        <translation>Ótima leitura!</translation>
    </message>
    <message>
        <source>You won the Green School stamp!</source>
        <translation>Você ganhou o selo da Green School!</translation>
    </message>
    <message>
        <source>Back to the school</source>
        <translation>Voltar à escola</translation>
    </message>
</context>
</TS>
