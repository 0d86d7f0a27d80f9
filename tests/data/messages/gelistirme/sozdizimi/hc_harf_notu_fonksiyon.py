def harf_notu(p):
    if p >= 90:
        return "AA"
    elif p => 75:
        return "BB"
    return "CC"

p = int(input("Puan: "))
print("Harf notu:", harf_notu(p))
