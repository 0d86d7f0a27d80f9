metin = "elma armut"
print(metin.replace("elma"))
