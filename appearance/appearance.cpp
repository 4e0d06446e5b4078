// The appearance editor window lives here.
