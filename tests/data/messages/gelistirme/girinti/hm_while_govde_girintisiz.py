sayac = 0
tekrar = int(input("Kaç kez? "))
while sayac < tekrar:
print("Deneme", sayac + 1)
sayac += 1
print("Döngü bitti, sayaç:", sayac)
