sehir = input("Şehir adı: ")
while True:
    try:
        nufus = int(input("Nüfus: "))
        break
    except ValueError:
        print("Nüfus tam sayı olmalı.")
print(f"{sehir}'in nüfusu: {nufus}")
