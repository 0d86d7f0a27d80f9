print("Üçgen çevre ve tür hesabı")
metin = input("Üç kenarı aralarında boşluk bırakarak girin: ")
a, b, c = metin.split()
a = int(a)
b = int(b)
c = int(c)
cevre = a + b + c
print("Çevre:", cevre)
if a == b and b == c:
    print("Eşkenar üçgen")
elif a == b or b == c or a == c:
    print("İkizkenar üçgen")
else:
    print("Çeşitkenar üçgen")
