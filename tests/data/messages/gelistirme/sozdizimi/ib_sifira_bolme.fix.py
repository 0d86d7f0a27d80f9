a = int(input("Bölünen: "))
b = int(input("Bölen: "))
if b == 0:
    print("Hata: sıfıra bölme yapılamaz")
else:
    print("Bölüm:", a // b)
    print("Kalan:", a % b)
