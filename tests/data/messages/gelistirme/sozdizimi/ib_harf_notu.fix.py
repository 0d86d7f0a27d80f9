# Not hesaplama ödevi
notu = int(input("Sınav notu: "))
if notu >= 85:
    harf = "AA"
elif notu >= 70:
    harf = "BB"
elif notu >= 50:
    harf = "CC"
elif notu == 0:
    harf = "Sınava girmedi"
else:
    harf = "FF"
print("Harf notunuz:", harf)
