renkler = ["mavi", "yeşil"]
print(renkler.index("mor"))
