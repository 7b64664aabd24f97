// The room window driven by the user's input: clicks, keys and drops reach their steps.
