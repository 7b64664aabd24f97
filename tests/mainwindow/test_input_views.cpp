// The Array, polar, snapshot-gallery and model-choice windows driven by the user's input.
