/*
 * Builds the HTML of the lesson's reading pages from text compiled into the program. Each entry of
 * kPages holds a name, a title and a body; lessonPage() finds the entry by name and wraps it in
 * one shared frame with kStyle inside. Nothing is read from disk and no shared state changes, so
 * calls can run at the same time. The class names used in the bodies must match those in kStyle.
 */
#include "lesson_pages.h"

#include <array>

namespace facets::service {
namespace {

// The views point at string literals, which live as long as the program, so copying a Page copies
// no text.
struct Page {
  // Compared exactly, case included, and without the slashes of the path.
  std::string_view name;
  // Goes into the page twice, as window title and as heading, without escaping, so it must not
  // hold a bare '&' or '<'.
  std::string_view title;
  std::string_view body;  // HTML inside <main>
};

// Self-contained: no outside address, so the pages open on a school's own
// network.
constexpr std::string_view kStyle = R"page(
body { margin: 0; font-family: sans-serif; background: #DFF3FF; color: #2B2D42; }
header { background: #1E63D6; color: #FFFFFF; padding: 18px 24px; font-size: 28px; font-weight: bold; }
main { max-width: 960px; margin: 0 auto; padding: 16px 24px 48px; font-size: 20px; line-height: 1.5; }
.big { font-size: 72px; line-height: 1.1; }
.card { background: #FFFFFF; border-radius: 18px; padding: 16px 20px; margin: 16px 0; box-shadow: 0 2px 6px #33000000; }
.grid { display: grid; grid-template-columns: repeat(auto-fill, minmax(200px, 1fr)); gap: 16px; }
.grid .card { margin: 0; text-align: center; cursor: pointer; }
.grid .card p { display: none; }
.grid .card.open p { display: block; }
.view { overflow: hidden; border-radius: 18px; background: #A9DCFB; height: 200px; position: relative; }
.strip { position: absolute; top: 40px; white-space: nowrap; font-size: 96px; transition: left 0.4s; }
.strip span { display: inline-block; width: 320px; text-align: center; }
button { font-size: 22px; padding: 10px 22px; border: 0; border-radius: 24px; background: #FFC43D; margin: 12px 8px 0 0; cursor: pointer; }
figure { margin: 0; }
figcaption { font-weight: bold; }
)page";

// The raw literals need their "page" delimiter: the onclick attributes contain )" and would end a
// plain raw literal. In the tour each picture is 320px wide and the view at most 960px, so up to
// three show at once. At the sixth the strip stands at -1600px, and the two pictures repeated at
// its end fill the rest of the view. Adding names.length in turn() makes a step left from the
// first picture (0 - 1 + 6) % 6 = 5, where JavaScript would otherwise give -1.
constexpr std::array<Page, 4> kPages = {{
    {"school-tour", "Green School all around you",
     R"page(<p>Stand in the middle of Green School and turn around! Press the arrows to look left and right.</p>
<div class="view"><div class="strip" id="strip">
<span title="the garden">🌳🌻</span><span title="the classrooms">🏫✏️</span><span title="the library">📚🧒</span><span title="the roof">☀️🔋</span><span title="the playground">⚽🤸</span><span title="the kitchen">🍲🍅</span>
<span title="the garden">🌳🌻</span><span title="the classrooms">🏫✏️</span>
</div></div>
<button onclick="turn(-1)">◀ Left</button><button onclick="turn(1)">Right ▶</button>
<p id="where" class="card">You are looking at: the garden.</p>
<script>
var at = 0, names = ["the garden", "the classrooms", "the library", "the roof with its solar panels", "the playground", "the kitchen"];
function turn(step) {
  at = (at + step + names.length) % names.length;
  document.getElementById("strip").style.left = (-320 * at) + "px";
  document.getElementById("where").textContent = "You are looking at: " + names[at] + ".";
}
</script>)page"},
    {"camp-pictures", "Our camp in our own pictures",
     R"page(<p>Children who live in a refugee camp took these pictures of their own lives. Tap a picture to read what its photographer says.</p>
<div class="grid">
<div class="card" onclick="this.classList.toggle('open')"><div class="big">⛺</div><b>Amira, 9</b><p>"This is our home. My little brother sleeps here with me."</p></div>
<div class="card" onclick="this.classList.toggle('open')"><div class="big">⚽</div><b>Omar, 10</b><p>"We play football every afternoon. I am the goalkeeper!"</p></div>
<div class="card" onclick="this.classList.toggle('open')"><div class="big">🎨</div><b>Amal, 11</b><p>"I love drawing. I draw the sea, because I want to see it one day."</p></div>
<div class="card" onclick="this.classList.toggle('open')"><div class="big">🍞</div><b>Yusuf, 8</b><p>"My mother makes bread in the morning. It smells very good."</p></div>
<div class="card" onclick="this.classList.toggle('open')"><div class="big">📚</div><b>Lina, 12</b><p>"This is our school. We learn English, maths and science."</p></div>
<div class="card" onclick="this.classList.toggle('open')"><div class="big">🌅</div><b>Sami, 9</b><p>"The sun goes down over the desert. It is my favourite time of the day."</p></div>
</div>)page"},
    {"camp-article", "Growing up in the camp",
     R"page(<div class="card"><p><b>School news desk</b></p>
<p>Thousands of children live in the camp with their families. Many of them were born there. Their homes are tents and small houses in long rows in the desert.</p>
<p>Every morning the children walk to school. The classrooms are full, but the children work hard. "I want to be a doctor," says Lina, who is twelve.</p>
<p>After school they play football, draw and help their families. Water comes from big tanks, and the families share it carefully.</p>
<p>Life is not easy, but the children are friendly and full of hope. They want to learn, to play and to see the world.</p></div>)page"},
    {"camp-day", "A day with Amal",
     R"page(<figure class="card"><div class="big">🌄</div><figcaption>6 o'clock</figcaption><p>Amal wakes up. She helps her mother carry water.</p></figure>
<figure class="card"><div class="big">🎒</div><figcaption>8 o'clock</figcaption><p>She walks to school with her friends.</p></figure>
<figure class="card"><div class="big">✏️</div><figcaption>10 o'clock</figcaption><p>In the English lesson she writes a story about the sea.</p></figure>
<figure class="card"><div class="big">🍲</div><figcaption>1 o'clock</figcaption><p>Lunch at home: rice, beans and bread.</p></figure>
<figure class="card"><div class="big">🎨</div><figcaption>4 o'clock</figcaption><p>Amal draws with her little sister.</p></figure>
<figure class="card"><div class="big">🌙</div><figcaption>8 o'clock</figcaption><p>Good night! Amal dreams of a window to the whole world.</p></figure>)page"},
}};

}  // namespace

// Searches the table from the front and builds a new copy of the page on each call. The requested
// name is only compared and never put into the HTML.
std::optional<QByteArray> lessonPage(std::string_view name) {
  for (const Page& page : kPages) {
    // An array entry left unfilled would have an empty name and match an empty request, so the
    // size of kPages must equal the number of pages.
    if (page.name != name) continue;
    // The charset is declared because the bodies hold emoji, which a browser would garble if it
    // guessed another encoding. The viewport line makes phones use their own width, from which the
    // grid works out its number of columns.
    QByteArray html = "<!doctype html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>";
    // The length is passed along because a string_view promises no closing zero.
    html += QByteArray(page.title.data(), qsizetype(page.title.size()));
    html += "</title><style>";
    // The style travels inside the page, so a single request brings everything it shows.
    html += QByteArray(kStyle.data(), qsizetype(kStyle.size()));
    html += "</style></head>\n<body><header>";
    html += QByteArray(page.title.data(), qsizetype(page.title.size()));
    html += "</header><main>\n";
    html += QByteArray(page.body.data(), qsizetype(page.body.size()));
    html += "\n</main></body></html>\n";
    return html;
  }
  return std::nullopt;
}

}  // namespace facets::service
