def alarm(saat, dakika):
    print(f"Alarm {saat:02d}:{dakika:02d} için kuruldu.")

alarm(7, 30)
