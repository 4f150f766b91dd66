#!/usr/bin/python3
"""Takes docs/screenshots/web.png: the page in headless Chromium at a pixel ratio of 2, a few hits
into a game at Difficile, the decoys beside the target. Builds the page first unless given its
folder.

    scripts/web-screenshot.py [PAGE_FOLDER]"""

import subprocess
import sys
from pathlib import Path

root = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(root / "tests" / "support"))

from web_page import chromium, element, open_page, press, served, text, wait_until  # noqa: E402

if len(sys.argv) > 1:
    folder = Path(sys.argv[1])
else:
    subprocess.run(["bash", str(root / "scripts" / "play-web.sh"), "--build-only"], check=True)
    folder = root / "build" / "web"

with served(folder) as address, chromium(width=750, height=555, pixel_ratio=2) as driver:
    open_page(driver, address)
    press(driver, element(driver, "Difficile").find_element("xpath", ".."))
    press(driver, element(driver, "Inizia"))
    for hit in range(1, 4):
        press(driver, element(driver, "Cerchio"))
        wait_until(lambda: text(driver, "Centri") == str(hit), f"hit {hit}")
    element(driver, "Form1").screenshot(str(root / "docs" / "screenshots" / "web.png"))
print("docs/screenshots/web.png")
