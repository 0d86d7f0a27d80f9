def en_yuksek(notlar):
    return max(notlar)


dersler = {
    "Matematik": [70, 85, 90],
    "Fizik": [60, 75],
    "Kimya": [],
    "Biyoloji": [88, 92, 79],
}

print("Ders bazında en yüksek notlar")
for ders in dersler:
    print(ders, ":", en_yuksek(dersler[ders]))
