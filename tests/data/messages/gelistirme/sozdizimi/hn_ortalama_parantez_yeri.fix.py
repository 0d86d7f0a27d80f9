vize = int(input("Vize: "))
final = int(input("Final: "))
ortalama = (vize + final) / 2
print("Vize:", vize, "- Final:", final)
print("Ortalama:", ortalama, "puan")
