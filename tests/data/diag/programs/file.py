dosya = open("yok.txt")
