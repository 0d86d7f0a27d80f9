def harf_notu(puan):
    if puan >= 85:
        harf = "A"
    else:
        harf = "C"
    return harf

print(harf_notu(90))
print(harf_notu(30))
