def olcu_al(mesaj):
    while True:
        try:
            deger = float(input(mesaj))
            if deger > 0:
                return deger
            print("Sıfırdan büyük olmalı.")
        except ValueError:
            print("Sayı girin.")

en = olcu_al("En (m): ")
boy = olcu_al("Boy (m): ")
print("Alan (m2):", en boy)
