// Where the objects of a scene file sit on the 1080 x 1920 canvas (origin in
// the centre, y up) and the picture each shows, with shared object lists
// ({"prefab": "P"}) put in place, and where that is on a page of some size
// that letterboxes the canvas.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const canvasWidth = 1080;
const canvasHeight = 1920;

function objectsOf(folder, file) {
  return JSON.parse(readFileSync(join(folder, file), 'utf8')).objects;
}

// Path ("Canvas/Menu/Save") to its position in the scene file, summed over its
// parents, and its picture.
export function sceneLayout(folder, scene) {
  const places = new Map();
  const visit = (objects, prefix, x, y) => {
    for (const object of objects) {
      if (object.prefab) {
        visit(objectsOf(folder, join('prefabs', `${object.prefab}.json`)), prefix, x, y);
        continue;
      }
      const [dx = 0, dy = 0] = object.position || [];
      const path = prefix + object.name;
      const image = (object.components || []).find((c) => c.type === 'Image');
      places.set(path, { x: x + dx, y: y + dy, picture: image?.picture });
      visit(object.children || [], path + '/', x + dx, y + dy);
    }
  };
  visit(objectsOf(folder, `${scene}.json`), '', 0, 0);
  return places;
}

// The page point of a canvas point, for a canvas letterboxed in width x height.
export function pagePoint({ x, y }, width, height) {
  const scale = Math.min(width / canvasWidth, height / canvasHeight);
  return { x: width / 2 + x * scale, y: height / 2 - y * scale };
}
