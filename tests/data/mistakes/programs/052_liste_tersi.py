renkler = ["kırmızı", "yeşil", "mavi", "sarı"]
renkler.reverse()
print(renkler)
print("Mavi", renkler.index("mavi"), ". sırada")
son = renkler.pop()
print("Çıkarılan:", son)
print("Kalan:", ", ".join(renkler))
