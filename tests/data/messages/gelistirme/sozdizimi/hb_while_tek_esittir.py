cevap = ""
while cevap = "":
    cevap = input("Lütfen bir şey yazın: ")
print(f"Yazdığınız: {cevap}")
