renkler = ["kırmızı", "mavi", "yeşil"]
renk = input("Bir renk yazın: ")
if renk in renkler:
    print("Bu renk zaten var.")
  else:
    renkler.append(renk)
    print("Eklendi.")
print("Renkler:", renkler)
