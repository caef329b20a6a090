<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AR</name>
    <message>
        <source>Pippa&apos;s Week</source>
        <translation>Pippa&apos;s Week</translation>
    </message>
    <message>
        <source>Tap a day&apos;s sign to see what Pippa does. On Friday, tap the board and move the pieces!</source>
        <translation>Tap a day&apos;s sign to see what Pippa does. On Friday, tap the board and move the pieces!</translation>
        <extra-spoken>instruction</extra-spoken>
    </message>
    <message>
        <source>Pippa does something new every day. Tap the days and watch her play!</source>
        <translation>Pippa does something new every day. Tap the days and watch her play!</translation>
        <extra-spoken>instruction</extra-spoken>
    </message>
</context>
<context>
    <name>AR-menu</name>
    <message>
        <source>Magic 3D</source>
        <translation>Magic 3D</translation>
    </message>
    <message>
        <source>Tap, watch and play!</source>
        <translation>Tap, watch and play!</translation>
    </message>
    <message>
        <source>Pippa&apos;s Week</source>
        <translation>Pippa&apos;s Week</translation>
    </message>
    <message>
        <source>Football, dishes, chess… tap the days!</source>
        <translation>Football, dishes, chess… tap the days!</translation>
    </message>
    <message>
        <source>Flying School Things</source>
        <translation>Flying School Things</translation>
    </message>
    <message>
        <source>Catch the pencils and books as they fly!</source>
        <translation>Catch the pencils and books as they fly!</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Back to the main menu</translation>
    </message>
</context>
<context>
    <name>AR2</name>
    <message>
        <source>What can you see?</source>
        <translation>What can you see?</translation>
    </message>
    <message>
        <source>Even more school things!</source>
        <translation>Even more school things!</translation>
    </message>
    <message>
        <source>Flying School Things</source>
        <translation>Flying School Things</translation>
    </message>
    <message>
        <source>Pencils, books and rulers are flying around! Tap one to see its name.</source>
        <translation>Pencils, books and rulers are flying around! Tap one to see its name.</translation>
        <extra-spoken>instruction</extra-spoken>
    </message>
</context>
<context>
    <name>ActivityBar</name>
    <message>
        <source>The other activity</source>
        <translation>The other activity</translation>
    </message>
</context>
<context>
    <name>AddItemForm</name>
    <message>
        <source>A word of my own</source>
        <translation>A word of my own</translation>
    </message>
    <message>
        <source>That picture could not be used. Try another one!</source>
        <translation>That picture could not be used. Try another one!</translation>
    </message>
    <message>
        <source>No picture yet</source>
        <translation>No picture yet</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>Choose a picture</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>The word</translation>
    </message>
    <message>
        <source>Type the word</source>
        <translation>Type the word</translation>
    </message>
    <message>
        <source>My voice</source>
        <translation>My voice</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Tap to record yourself saying the word.</source>
        <translation>Tap to record yourself saying the word.</translation>
    </message>
    <message>
        <source>You are exploring without a profile, so your own words cannot be kept. Choose your profile or sign in on the first screen, then add your words!</source>
        <translation>You are exploring without a profile, so your own words cannot be kept. Choose your profile or sign in on the first screen, then add your words!</translation>
    </message>
    <message>
        <source>Choose a picture first</source>
        <translation>Choose a picture first</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <translation>Seconds left: %1</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>BoardPage</name>
    <message>
        <source>Listen to %1</source>
        <translation>Listen to %1</translation>
    </message>
</context>
<context>
    <name>BoardTile</name>
    <message>
        <source>Add a word</source>
        <translation>Add a word</translation>
    </message>
</context>
<context>
    <name>Celebration</name>
    <message>
        <source>You did the whole lesson!</source>
        <translation>You did the whole lesson!</translation>
    </message>
    <message>
        <source>All four stamps are in your passport! 🌍</source>
        <translation>All four stamps are in your passport! 🌍</translation>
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
        <translation>Choose your profile first: without one there is no progress to send or fetch.</translation>
    </message>
    <message>
        <source>There is no room left on this device; your progress is kept as it was</source>
        <translation>There is no room left on this device; your progress is kept as it was</translation>
    </message>
</context>
<context>
    <name>GalleryPicker</name>
    <message>
        <source>Choose a picture</source>
        <translation>Choose a picture</translation>
    </message>
</context>
<context>
    <name>HelpPop</name>
    <message>
        <source>Got it!</source>
        <translation>Got it!</translation>
    </message>
</context>
<context>
    <name>IconButton</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Magic worlds</source>
        <translation>Magic worlds</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Listen</translation>
    </message>
</context>
<context>
    <name>IntroPanel</name>
    <message>
        <source>Let&apos;s go!</source>
        <translation>Let&apos;s go!</translation>
    </message>
</context>
<context>
    <name>LessonStamp</name>
    <message>
        <source>Part %1</source>
        <translation>Part %1</translation>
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
        <translation>Part A · Amira&apos;s day</translation>
    </message>
    <message>
        <source>Turn on the sentences that are true!</source>
        <translation>Turn on the sentences that are true!</translation>
        <extra-spoken>instruction</extra-spoken>
    </message>
    <message>
        <source>Words</source>
        <translation>Words</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
</context>
<context>
    <name>PartB</name>
    <message>
        <source>Part B · At school</source>
        <translation>Part B · At school</translation>
    </message>
    <message>
        <source>Find the school things!</source>
        <translation>Find the school things!</translation>
    </message>
    <message>
        <source>Part B · Find the school things</source>
        <translation>Part B · Find the school things</translation>
    </message>
    <message>
        <source>Which things do children use at school? Tap all of them!</source>
        <translation>Which things do children use at school? Tap all of them!</translation>
        <extra-spoken>instruction</extra-spoken>
    </message>
    <message>
        <source>Watch again</source>
        <translation>Watch again</translation>
    </message>
    <message>
        <source>%1 of %2 found</source>
        <translation>%1 of %2 found</translation>
    </message>
</context>
<context>
    <name>PartC</name>
    <message>
        <source>Part C · Green School</source>
        <translation>Part C · Green School</translation>
    </message>
    <message>
        <source>Turn on the sentences that are true!</source>
        <translation>Turn on the sentences that are true!</translation>
        <extra-spoken>instruction</extra-spoken>
    </message>
    <message>
        <source>Words</source>
        <translation>Words</translation>
    </message>
    <message>
        <source>Part C · A day at Green School</source>
        <translation>Part C · A day at Green School</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Read more</translation>
    </message>
    <message>
        <source>Back to the stamps</source>
        <translation>Back to the stamps</translation>
    </message>
</context>
<context>
    <name>PartCard</name>
    <message>
        <source>Part %1</source>
        <translation>Part %1</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Go!</translation>
    </message>
</context>
<context>
    <name>PartD</name>
    <message>
        <source>Part D · What do you do at school?</source>
        <translation>Part D · What do you do at school?</translation>
    </message>
    <message>
        <source>Drag a word to each picture!</source>
        <translation>Drag a word to each picture!</translation>
        <extra-spoken>instruction</extra-spoken>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>All three fit! Well done! 🎉</source>
        <translation>All three fit! Well done! 🎉</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Part D · Omar&apos;s story (1/4)</source>
        <translation>Part D · Omar&apos;s story (1/4)</translation>
    </message>
    <message>
        <source>Part D · Omar&apos;s story (2/4)</source>
        <translation>Part D · Omar&apos;s story (2/4)</translation>
    </message>
    <message>
        <source>Part D · Omar&apos;s story (3/4)</source>
        <translation>Part D · Omar&apos;s story (3/4)</translation>
    </message>
    <message>
        <source>Part D · Omar&apos;s story (4/4)</source>
        <translation>Part D · Omar&apos;s story (4/4)</translation>
    </message>
    <message>
        <source>You finished the story!</source>
        <translation>You finished the story!</translation>
    </message>
    <message>
        <source>You did the whole lesson! All four stamps are yours! 🌍</source>
        <translation>You did the whole lesson! All four stamps are yours! 🌍</translation>
    </message>
    <message>
        <source>Back to the stamps</source>
        <translation>Back to the stamps</translation>
    </message>
</context>
<context>
    <name>PictureView</name>
    <message>
        <source>picture unavailable</source>
        <translation>picture unavailable</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your progress on this device will be replaced by the one saved at school</source>
        <translation>Your progress on this device will be replaced by the one saved at school</translation>
    </message>
</context>
<context>
    <name>SpeakButton</name>
    <message>
        <source>Listen</source>
        <translation>Listen</translation>
    </message>
</context>
<context>
    <name>StampBoard</name>
    <message>
        <source>Window to the World</source>
        <translation>Window to the World</translation>
    </message>
    <message>
        <source>Amira&apos;s day</source>
        <translation>Amira&apos;s day</translation>
    </message>
    <message>
        <source>At school</source>
        <translation>At school</translation>
    </message>
    <message>
        <source>Green School</source>
        <translation>Green School</translation>
    </message>
    <message>
        <source>Omar&apos;s story</source>
        <translation>Omar&apos;s story</translation>
    </message>
    <message>
        <source>Me and my world</source>
        <translation>Me and my world</translation>
    </message>
    <message>
        <source>My photo</source>
        <translation>My photo</translation>
    </message>
    <message>
        <source>School tour 360°</source>
        <translation>School tour 360°</translation>
    </message>
    <message>
        <source>Children&apos;s pictures</source>
        <translation>Children&apos;s pictures</translation>
    </message>
    <message>
        <source>Life in the camp</source>
        <translation>Life in the camp</translation>
    </message>
    <message>
        <source>A day with Amal</source>
        <translation>A day with Amal</translation>
    </message>
    <message>
        <source>Open a part and win its stamp!</source>
        <translation>Open a part and win its stamp!</translation>
        <extra-spoken>instruction</extra-spoken>
    </message>
</context>
<context>
    <name>WeekParty</name>
    <message>
        <source>You saw Pippa&apos;s whole week!</source>
        <translation>You saw Pippa&apos;s whole week!</translation>
    </message>
    <message>
        <source>Monday, Tuesday, Thursday, Friday and Sunday: you tapped every day.</source>
        <translation>Monday, Tuesday, Thursday, Friday and Sunday: you tapped every day.</translation>
    </message>
    <message>
        <source>Hooray!</source>
        <translation>Hooray!</translation>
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
        <translation>Show what you know! Each checkpoint opens in the browser.</translation>
    </message>
</context>
<context>
    <name>classroomObjects</name>
    <message>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Back to the cards</source>
        <translation>Back to the cards</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>One by one</source>
        <translation>One by one</translation>
    </message>
    <message>
        <source>All the words</source>
        <translation>All the words</translation>
    </message>
    <message>
        <source>Add a word</source>
        <translation>Add a word</translation>
    </message>
</context>
<context>
    <name>classroomObjs</name>
    <message>
        <source>No microphone was found, so nothing was recorded.</source>
        <translation>No microphone was found, so nothing was recorded.</translation>
    </message>
    <message>
        <source>The microphone is not allowed, so nothing was recorded. Allow it in the device&apos;s settings to record your voice.</source>
        <translation>The microphone is not allowed, so nothing was recorded. Allow it in the device&apos;s settings to record your voice.</translation>
    </message>
    <message>
        <source>Recording... Tap to stop</source>
        <translation>Recording... Tap to stop</translation>
    </message>
</context>
<context>
    <name>facets::FunctionsClass</name>
    <message>
        <source>Your progress is saved at school ✓</source>
        <translation>Your progress is saved at school ✓</translation>
    </message>
    <message>
        <source>Your progress from school is back ✓</source>
        <translation>Your progress from school is back ✓</translation>
    </message>
</context>
<context>
    <name>facets::myprogress</name>
    <message>
        <source>Card %1</source>
        <translation>Card %1</translation>
    </message>
</context>
<context>
    <name>intro</name>
    <message>
        <source>Learn English, one facet at a time!</source>
        <translation>Learn English, one facet at a time!</translation>
    </message>
</context>
<context>
    <name>login</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Where do you study?</source>
        <translation>Where do you study?</translation>
    </message>
    <message>
        <source>Find my school</source>
        <translation>Find my school</translation>
    </message>
    <message>
        <source>I have a Novus account</source>
        <translation>I have a Novus account</translation>
    </message>
    <message>
        <source>Find your school</source>
        <translation>Find your school</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>City</source>
        <translation>City</translation>
    </message>
    <message>
        <source>School</source>
        <translation>School</translation>
    </message>
    <message>
        <source>That&apos;s my school!</source>
        <translation>That&apos;s my school!</translation>
    </message>
    <message>
        <source>Welcome to your school! Type the e-mail you use with us, and we will keep your progress safe.</source>
        <translation>Welcome to your school! Type the e-mail you use with us, and we will keep your progress safe.</translation>
    </message>
    <message>
        <source>Your school is one of our partners. Type your e-mail, or use your Novus account if you have one.</source>
        <translation>Your school is one of our partners. Type your e-mail, or use your Novus account if you have one.</translation>
    </message>
    <message>
        <source>Use Novus</source>
        <translation>Use Novus</translation>
    </message>
    <message>
        <source>Your e-mail</source>
        <translation>Your e-mail</translation>
    </message>
    <message>
        <source>Let&apos;s go!</source>
        <translation>Let&apos;s go!</translation>
    </message>
    <message>
        <source>Tell us where you study, then type your e-mail. Your e-mail keeps your words, stamps and progress on this device, so you can carry on next time.</source>
        <translation>Tell us where you study, then type your e-mail. Your e-mail keeps your words, stamps and progress on this device, so you can carry on next time.</translation>
    </message>
    <message>
        <source>Your e-mail cannot have / or \ in it. Please check it and try again.</source>
        <translation>Your e-mail cannot have / or \ in it. Please check it and try again.</translation>
    </message>
    <message>
        <source>My school</source>
        <translation>My school</translation>
    </message>
    <message>
        <source>Kids club</source>
        <translation>Kids club</translation>
    </message>
    <message>
        <source>Online class</source>
        <translation>Online class</translation>
    </message>
    <message>
        <source>Summer camp</source>
        <translation>Summer camp</translation>
    </message>
    <message>
        <source>At home</source>
        <translation>At home</translation>
    </message>
    <message>
        <source>Partner school</source>
        <translation>Partner school</translation>
    </message>
</context>
<context>
    <name>login_intro</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Sign in with Novus</source>
        <translation>Sign in with Novus</translation>
    </message>
    <message>
        <source>Do you learn on Novus? Sign in with your Novus name and carry on where you left off.</source>
        <translation>Do you learn on Novus? Sign in with your Novus name and carry on where you left off.</translation>
    </message>
    <message>
        <source>Yes, I have one</source>
        <translation>Yes, I have one</translation>
    </message>
    <message>
        <source>Find my school</source>
        <translation>Find my school</translation>
    </message>
    <message>
        <source>Your Novus name</source>
        <translation>Your Novus name</translation>
    </message>
    <message>
        <source>Type the first part of your Novus e-mail.</source>
        <translation>Type the first part of your Novus e-mail.</translation>
    </message>
    <message>
        <source>your.name</source>
        <translation>your.name</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Your Novus name is the part of your Novus e-mail before the @ sign. We add %1 for you.</source>
        <translation>Your Novus name is the part of your Novus e-mail before the @ sign. We add %1 for you.</translation>
    </message>
    <message>
        <source>Your Novus name cannot have / or \ in it. Please check it and try again.</source>
        <translation>Your Novus name cannot have / or \ in it. Please check it and try again.</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>What shall we do today?</source>
        <translation>What shall we do today?</translation>
    </message>
    <message>
        <source>My progress</source>
        <translation>My progress</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>My Vocabulary</source>
        <translation>My Vocabulary</translation>
    </message>
    <message>
        <source>Window to the World</source>
        <translation>Window to the World</translation>
    </message>
    <message>
        <source>Magic 3D</source>
        <translation>Magic 3D</translation>
    </message>
    <message>
        <source>Checkpoints</source>
        <translation>Checkpoints</translation>
    </message>
</context>
<context>
    <name>my_progress</name>
    <message>
        <source>My progress</source>
        <translation>My progress</translation>
    </message>
    <message>
        <source>Window to the World</source>
        <translation>Window to the World</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>My Vocabulary</source>
        <translation>My Vocabulary</translation>
    </message>
    <message>
        <source>Open a card to earn stars!</source>
        <translation>Open a card to earn stars!</translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) opened</source>
        <translation>
            <numerusform>%n card opened</numerusform>
            <numerusform>%n cards opened</numerusform>
        </translation>
    </message>
    <message>
        <source>Magic 3D</source>
        <translation>Magic 3D</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 of %2 done</translation>
    </message>
    <message>
        <source>Checkpoints</source>
        <translation>Checkpoints</translation>
    </message>
    <message>
        <source>%1 of %2 opened</source>
        <translation>%1 of %2 opened</translation>
    </message>
</context>
<context>
    <name>myvocabulary</name>
    <message>
        <source>My Vocabulary</source>
        <translation>My Vocabulary</translation>
    </message>
    <message>
        <source>Pick a card and learn its words!</source>
        <translation>Pick a card and learn its words!</translation>
    </message>
    <message>
        <source>More cards</source>
        <translation>More cards</translation>
    </message>
</context>
<context>
    <name>placeholder</name>
    <message>
        <source>Window to the World</source>
        <translation>Window to the World</translation>
    </message>
    <message>
        <source>Magic worlds</source>
        <translation>Magic worlds</translation>
    </message>
    <message>
        <source>Something new</source>
        <translation>Something new</translation>
    </message>
    <message>
        <source>This part of the app is coming soon. 🚧</source>
        <translation>This part of the app is coming soon. 🚧</translation>
    </message>
</context>
<context>
    <name>select_users</name>
    <message>
        <source>Who is learning today?</source>
        <translation>Who is learning today?</translation>
    </message>
    <message>
        <source>More children</source>
        <translation>More children</translation>
    </message>
    <message>
        <source>No one has signed in on this device yet.
Tap “I&apos;m new here” to start!</source>
        <translation>No one has signed in on this device yet.
Tap “I&apos;m new here” to start!</translation>
    </message>
    <message>
        <source>I&apos;m new here</source>
        <translation>I&apos;m new here</translation>
    </message>
    <message>
        <source>Just explore</source>
        <translation>Just explore</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Like the device</source>
        <translation>Like the device</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>You are exploring without a profile. To keep your words and progress, choose your profile or sign in on the first screen.</source>
        <translation>You are exploring without a profile. To keep your words and progress, choose your profile or sign in on the first screen.</translation>
    </message>
    <message>
        <source>Your progress at school</source>
        <translation>Your progress at school</translation>
    </message>
    <message>
        <source>Send my progress</source>
        <translation>Send my progress</translation>
    </message>
    <message>
        <source>Get my progress back</source>
        <translation>Get my progress back</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Choose a profile</source>
        <translation>Choose a profile</translation>
    </message>
    <message>
        <source>Delete my profile</source>
        <translation>Delete my profile</translation>
    </message>
    <message>
        <source>Yes, delete</source>
        <translation>Yes, delete</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
</context>
<context>
    <name>web</name>
    <message>
        <source>Não foi possível confirmar que este é o servidor da escola: o certificado dele não é de confiança neste aparelho. Avise o responsável pela informática da escola.</source>
        <translation>The app could not confirm that this is the school&apos;s server: its certificate is not trusted on this device. Tell the school&apos;s IT person.</translation>
    </message>
</context>
<context>
    <name>windowtotheworld</name>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Well done!</translation>
    </message>
    <message>
        <source>You won a stamp for your passport!</source>
        <translation>You won a stamp for your passport!</translation>
    </message>
    <message>
        <source>Back to the stamps</source>
        <translation>Back to the stamps</translation>
    </message>
    <message>
        <source>Great reading!</source>
        <translation>Great reading!</translation>
    </message>
    <message>
        <source>You won the Green School stamp!</source>
        <translation>You won the Green School stamp!</translation>
    </message>
    <message>
        <source>Back to the school</source>
        <translation>Back to the school</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
</context>
</TS>
