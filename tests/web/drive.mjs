// Driving the page as a player does, on its virtual clock: pointer events at screen pixels,
// menu items clicked, the clock moved on until a screen stands.

// Where on the page the centre of screen pixel (x, y) is, as the canvas is scaled now.
export async function pagePoint(page, x, y) {
  const box = await page.locator('#screen').boundingBox();
  return [box.x + (x + 0.5) * box.width / 800, box.y + (y + 0.5) * box.height / 600];
}

export const state = (page) => page.evaluate(() => window.tesserine.state());

export async function clickScreen(page, x, y) {
  await page.mouse.move(...await pagePoint(page, x, y));
  await page.mouse.down();
  await page.mouse.up();
}

export async function chooseMenu(page, ...names) {
  for (const name of names) await page.locator(`#menu-${name}`).click();
}

// The clock moved on until `screen` stands (no transition running), a page turned with a click
// at (400, 300) whenever the story waits if `turnPages`; false when it did not stand in 20 s.
export async function advanceUntil(page, screen, turnPages = false) {
  for (;;) {
    const stands = await page.evaluate(([screen, turnPages]) => {
      for (let t = 0; t < 20000; t += 20) {
        const s = window.tesserine.state();
        if (!s.Timers.Cha_Timer.Enabled && s.CurrentScreen === screen) return 'reached';
        if (!s.Timers.Cha_Timer.Enabled && turnPages && s.CurrentScreen === 'Story') return 'page';
        window.tesserine.advance(20);
      }
      return 'late';
    }, [screen, turnPages]);
    if (stands !== 'page') return stands === 'reached';
    await clickScreen(page, 400, 300);
    await page.evaluate(() => window.tesserine.advance(100));
  }
}

async function stand(page, screen, turnPages = false) {
  if (!await advanceUntil(page, screen, turnPages)) throw new Error(`${screen} did not stand`);
}

// From the page's start: はじめる, the opening's pages up to its match (which unlocks the first CG
// and the gallery), 戻る to the title, and the gallery.
export async function toTheGallery(page) {
  await stand(page, 'Title');
  await chooseMenu(page, 'Game', 'Start_Btn');
  await stand(page, 'MatchIntro', true);
  await chooseMenu(page, 'Game', 'ReSet_Btn');
  await stand(page, 'Title');
  await clickScreen(page, 537, 280);
  await stand(page, 'Gallery');
}

// The same, and the first CG's view.
export async function toTheFirstCgInTheGallery(page) {
  await toTheGallery(page);
  await clickScreen(page, 145, 135);
  await stand(page, 'GalleryView');
}
