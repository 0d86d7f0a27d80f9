a = int(input("Bölünen: "))
b = int(input("Bölen: "))
if b == 0:
    print("Sıfıra bölme yapılamaz")
else:
    print("Bölüm:", round(a / b, 3))
    print("Kalan:", a % b)
