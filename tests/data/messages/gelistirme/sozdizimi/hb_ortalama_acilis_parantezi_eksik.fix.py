vize = float(input("Vize: "))
final = float(input("Final: "))
ortalama = (vize + final) / 2
print(f"Ortalama: {ortalama}")
