sepet = {}
sepet[["elma"]] = 3
