ogrenci = {"ad": "", "not": 0}
ogrenci["ad"] = input("Öğrenci adı: ")
while True:
    try:
        ogrenci["not"] = int(input("Notu: "))
        break
    except ValueError:
        print("Not sayı olmalı.")
print(f"{ogrenci["ad"]} adlı öğrencinin notu: {ogrenci["not"]}")
