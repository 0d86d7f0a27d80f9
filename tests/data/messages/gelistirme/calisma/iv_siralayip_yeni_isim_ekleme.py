isimler = ["Zehra", "Burak", "Ceren"]
isimler = isimler.sort()
yeni = input("Yeni öğrencinin adı: ")
isimler.append(yeni)
print("Sınıf listesi:", isimler)
