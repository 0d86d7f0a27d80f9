ders_saatleri = {"Matematik": 4, "Türkçe": 5, "Fizik": 3, "Kimya": 2}
print("Haftalık ders saatleri")
toplam = 0
for ders in ders_saatleri:
    toplam = toplam + ders_saatleri[ders]
print("Toplam ders saati:", toplam)
print("Türkçe dersi:", ders_saatleri["Turkce"], "saat")
print("Matematik dersi:", ders_saatleri["Matematik"], "saat")
