"""The game's own ads, which the simulated ad networks show where a phone
would show a network's: a banner and a full-screen interstitial for each of
the game's pages (follow us, the hint video). The network draws the "Ad"
mark and the close button over them."""
from screens import corner_gears, house, parchment
from svg import Box, Svg
from things import clock_face

PAGES = ("follow", "hint")
WORDS = {
    "follow": ("Follow the Clockmaker", "News of the house and of new rooms", "Follow us"),
    "hint": ("Stuck in the house?", "The hint video walks you through", "Watch the hint"),
}
INK_LIGHT = "#f4ecd0"


def page_mark(s, page, x, y, r):
    """A brass medallion: the lit house for the follow page, a clock with a play sign for the hint video."""
    s.circle(x, y, r, "night", stroke="#c9a040", sw=max(3, r / 12))
    if page == "follow":
        s.group(f"translate({x} {y}) scale({r / 595:.4f})")
        house(s, Box(0, 40, 640, 760))
        s.end()
    else:
        clock_face(s, x, y, r * 0.62, hours=10, minutes=10, numerals=False)
        d = r * 0.3
        s.poly([(x + r * 0.5, y + r * 0.42), (x + r * 0.5 + d, y + r * 0.42 + d * 0.6),
                (x + r * 0.5, y + r * 0.42 + d * 1.2)], "#e0584a", sw=3)


def call_button(s, b, label, size):
    s.rect(Box(b.x, b.y + 6, b.w, b.h), "#000000", stroke="none", rx=b.h / 2, opacity=0.35)
    s.rect(b, "brass", sw=5, rx=b.h / 2)
    s.text(b.x, b.y, label, size, fill="#2a1c10")


def banner(page):
    """1080 x 150, the size of a full-width banner at the top or bottom edge."""
    title, line, action = WORDS[page]
    s = Svg(1080, 150)
    s.rect(Box(0, 0, 1080, 150), "darkwood", stroke="none")
    s.rect(Box(0, 0, 1068, 138), "none", stroke="#c9a040", sw=4, rx=14)
    page_mark(s, page, -420, 0, 52)
    s.text(-350, -22, title, 40, fill=INK_LIGHT, anchor="start")
    s.text(-350, 28, line, 28, fill="#e8d8a8", weight="normal", anchor="start")
    call_button(s, Box(375, 0, 280, 84), action, 28)
    return s


def interstitial(page):
    """The whole 1080 x 1920 screen, a parchment card on the dark board of the windows."""
    title, line, action = WORDS[page]
    s = Svg(1080, 1920)
    s.rect(Box(0, 0, 1080, 1920), "#1a1410", stroke="none")
    s.rect(Box(0, 0, 1080, 1920), "vignette", stroke="none", opacity=0.8)
    s.group("translate(0 40)")
    parchment(s, 960, 1500)
    corner_gears(s, 960, 1500, opacity=0.4)
    page_mark(s, page, 0, -330, 260)
    s.text(0, 90, title, 62, fill="#3b2a1f")
    s.text(0, 180, line, 40, fill="#5a4030", weight="normal")
    s.line(-300, 250, 300, 250, stroke="#b8944a", sw=3)
    s.text(0, 320, "The Clockmaker's House", 36, fill="#7a5a3a", weight="normal")
    call_button(s, Box(0, 500, 560, 140), action, 58)
    s.end()
    return s


def close_mark():
    """The round close button of a full-screen ad, drawn by the network over the ad."""
    s = Svg(100, 100)
    s.circle(0, 0, 46, "#000000", stroke="#f4ecd0", sw=4, opacity=0.75)
    for a in (45, -45):
        s.group(f"rotate({a})")
        s.rect(Box(0, 0, 50, 9), INK_LIGHT, stroke="none", rx=4)
        s.end()
    return s


def pictures():
    """(name, drawing, pixels per canvas unit): the interstitials at half size like every full screen."""
    for page in PAGES:
        yield f"pictures/ad_banner_{page}.png", banner(page), 1.0
        yield f"pictures/ad_interstitial_{page}.png", interstitial(page), 0.5
    yield "pictures/ad_close.png", close_mark(), 1.0
