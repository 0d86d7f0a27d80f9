asil = ["kırmızı", "mavi", "yeşil"]
kopya = *asil
kopya.append(input("Yeni renk: "))
print("Asıl liste:", asil)
print("Kopya liste:", kopya)
