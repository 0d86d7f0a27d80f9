n = int(input("Kaç öğrenci var? "))
isimler = []
for i in range(n):
    isim = input("Öğrenci adı: ")
    isimler.append(isim)
print("Sınıf listesi:", isimler)
