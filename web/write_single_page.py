"""Writes the gathered page as one HTML file that plays from the disk: its style and scripts set
inside it, and every glyph, face, sound and the icon it names carried as a data: URL. A browser
reads nothing beside a page opened from file:// (a separate file is refused, or missing once
the page is copied alone), so nothing the page names may stay outside. The manifest is left
out: an app is installed from a server, never from the disk. The licences of the faces and
sounds carried come along in a comment. The same folder always writes the same bytes.

    write_single_page.py PAGE_FOLDER OUTPUT_FILE"""

import base64
import re
import sys
from pathlib import Path

# What the page names besides its style and scripts, by kind: the files carried inside.
MEDIA_TYPES = {".svg": "image/svg+xml", ".woff": "font/woff", ".oga": "audio/ogg"}
LICENCES = ["fonts/COPYING", "sounds/COPYING"]


def fail(message):
    sys.exit(f"write_single_page.py: {message}")


def data_url(folder, name):
    path = folder / name
    media_type = MEDIA_TYPES.get(path.suffix)
    if media_type is None or not path.is_file():
        fail(f"the page names {name}, which is no glyph, face or sound of {folder}")
    return f"data:{media_type};base64,{base64.b64encode(path.read_bytes()).decode('ascii')}"


def carried(folder, text, pattern):
    """The text with every file that `pattern`'s first group names replaced by its data: URL."""
    return re.sub(pattern, lambda m: m.group(0).replace(m.group(1), data_url(folder, m.group(1))),
                  text)


def inline_script(folder, name):
    code = (folder / name).read_text(encoding="utf-8")
    # Sounds are named by their address in string literals, as `new Audio()` takes them.
    code = carried(folder, code, r"""['"]([\w/.-]+\.oga)['"]""")
    # Anything of these would end or hide the script element early.
    for closer in ("</script", "<!--"):
        if closer in code.lower():
            fail(f"{name} holds {closer}, which cannot stand inside a page's script")
    return f"<script>\n{code}</script>"


def inline_style(folder, name):
    style = carried(folder, (folder / name).read_text(encoding="utf-8"), r'url\("([^"]+)"\)')
    if "</style" in style.lower():
        fail(f"{name} holds </style, which cannot stand inside a page's style")
    return f"<style>\n{style}</style>"


def licences(folder):
    notes = []
    for name in LICENCES:
        text = (folder / name).read_text(encoding="utf-8")
        if "-->" in text:
            fail(f"{name} holds -->, which would end its comment")
        notes.append(f"{name}:\n{text}")
    return "<!-- The licences of the faces and sounds this page carries.\n\n" + \
        "\n".join(notes) + "-->\n"


def single_page(folder):
    page = (folder / "index.html").read_text(encoding="utf-8")
    # The style and the scripts are set aside while the markup's own addresses are carried, and
    # set inside the page after.
    inlined = []

    def set_aside(text):
        inlined.append(text)
        return f"\0{len(inlined) - 1}\0"

    replacements = [
        (r'<link rel="manifest" href="[^"]+">\n', lambda m: ""),
        (r'<link rel="stylesheet" href="([^"]+)">',
         lambda m: set_aside(inline_style(folder, m.group(1)))),
        (r'<script src="([^"]+)"></script>',
         lambda m: set_aside(inline_script(folder, m.group(1)))),
    ]
    for pattern, replacement in replacements:
        page, count = re.subn(pattern, replacement, page)
        if count == 0:
            fail(f"index.html has nothing like {pattern}")
    page = carried(folder, page, r'(?:src|href)="([^"]+)"')
    page = re.sub("\0(\\d+)\0", lambda m: inlined[int(m.group(1))], page)
    return page.replace("</html>", licences(folder) + "</html>")


def main():
    folder, output = Path(sys.argv[1]), Path(sys.argv[2])
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text(single_page(folder), encoding="utf-8")


if __name__ == "__main__":
    main()
