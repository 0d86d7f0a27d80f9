filmler = {"Eşkıya": 8.2, "Babam ve Oğlum": 8.5, "Vizontele": 7.6}
en_iyi_film = ""
en_iyi_puan = 0
for film, puan in filmler.items():
    if puan > en_iyi_puan:
        en_iyi_puan = puan
        en_iyi_film = film
print("En yüksek puanlı film:", en_iyi_film, en_iyi_puan)
