liste = []
liste.apend(1)
