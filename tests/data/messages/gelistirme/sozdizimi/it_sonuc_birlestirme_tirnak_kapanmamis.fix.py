a = int(input("a: "))
b = int(input("b: "))
sonuc = a * b
print("Çarpım: " + str(sonuc))
