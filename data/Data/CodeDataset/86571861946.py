# Taş kağıt makas oyunu
import random

secenekler = ["taş", "kağıt", "makas"]
oyuncu_puan = 0
bilgisayar_puan = 0

while True:
    oyuncu = input("Taş, kağıt veya makas? (çıkmak için q) ").lower()
    if oyuncu == "q":
        break
    if oyuncu not in secenekler:
        print("Geçersiz seçim, tekrar deneyin.")
        continue
    bilgisayar = random.choice(secenekler)
    print("Bilgisayar:", bilgisayar)
    if oyuncu == bilgisayar:
        print("Berabere!")
    elif (oyuncu == "taş" and bilgisayar == "makas") or \
         (oyuncu == "kağıt" and bilgisayar == "taş") or \
         (oyuncu == "makas" and bilgisayar == "kağıt"):
        print("Sen kazandın!")
        oyuncu_puan += 1
    else:
        print("Bilgisayar kazandı!")
        bilgisayar_puan += 1
    print(f"Skor -> Sen: {oyuncu_puan}  Bilgisayar: {bilgisayar_puan}")

print("Oyun bitti.")
if oyuncu_puan > bilgisayar_puan:
    print("Genel kazanan sensin!")
elif oyuncu_puan < bilgisayar_puan:
    print("Genel kazanan bilgisayar.")
else:
    print("Genel sonuç berabere.")
