isimler = []
for i in range(3):
    isimler.append(input(f"{i + 1}. isim: "))
print("Sınıftakiler:", *isimler)
