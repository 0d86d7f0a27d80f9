def harf_notu(puan):
    if puan >= 85:
        harf = "A"
    elif puan >= 50:
        harf = "C"
    return harf

print(harf_notu(90))
print(harf_notu(30))
