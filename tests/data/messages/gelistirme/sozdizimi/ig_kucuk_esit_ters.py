def gecti_mi(puan, gecme=50):
    if puan =< gecme:
        return "Kaldı"
    return "Geçti"

while True:
    try:
        puan = int(input("Puanınız: "))
        break
    except ValueError:
        print("Puan sayı olmalı.")
print(f"Sonuç: {gecti_mi(puan)}")
