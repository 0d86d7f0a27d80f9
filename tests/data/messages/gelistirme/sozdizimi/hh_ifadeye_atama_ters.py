bakiye = 100
yatan = int(input("Yatırılacak para: "))
bakiye + yatan = bakiye
print("Yeni bakiye:", bakiye, "TL")
print("Faiz sonrası:", bakiye * 1.1, "TL")
